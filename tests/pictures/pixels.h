#pragma once
// Helpers of the pixel checks: where a place falls on a base map and colours.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <set>

#include "mainwindow/mapframe.h"

// The pixel under a place, as the window centres its marker there.
inline QPoint mapPixel(float lat, float lon)
{
    const MapPos p = PosMapa(lat, lon);
    return {pixelOfTwips(p.x), pixelOfTwips(p.y)};
}

inline QRgb rgb(int r, int g, int b) { return qRgb(r, g, b); }

inline bool isDark(QRgb c) { return qGray(c) < 96; }

// Dark pixels in a rectangle of the picture.
inline int darkPixels(const QImage& img, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += isDark(img.pixel(x, y));
    return n;
}

// The colours that a picture holds.
inline std::set<QRgb> colours(const QImage& img)
{
    std::set<QRgb> out;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) out.insert(img.pixel(x, y));
    return out;
}
