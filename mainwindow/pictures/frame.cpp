// The map frame shared by the five base maps: 9 pixels a degree, column 16 at
// 75° W and row 16 at 5° N; a rectangle on columns and rows 16 and 376, dotted
// grid lines every 5 degrees and the degree labels breaking the frame line.
#include <QPainter>

#include "mainwindow/mapframe.h"
#include "mainwindow/pictures/draw.h"

namespace {
constexpr int kGridStep = 5 * kPixelsPerDegree;         // 45 pixels
constexpr int kFirstGrid = kFrameFirst + kGridStep;     // 61: the equator and 70° W
constexpr int kLastGrid = kFrameLast - kGridStep;       // 331: 30° S and 40° W

// A label centred on (x, y) over a white patch that breaks the frame line.
void label(QPainter& p, int x, int y, const QString& text)
{
    const QFontMetrics fm(p.font());
    const int w = fm.horizontalAdvance(text) + 2, h = fm.ascent() + 1;
    const QRect box(x - w / 2, y - h / 2, w, h);
    p.fillRect(box, Qt::white);
    p.drawText(box, Qt::AlignCenter, text);
}
}  // namespace

void drawMapGrid(QImage& map)
{
    // every other pixel, on even columns and rows
    for (int g = kFirstGrid; g <= kLastGrid; g += kGridStep)
        for (int t = kFrameFirst + 2; t < kFrameLast; t += 2) {
            map.setPixel(t, g, qRgb(0, 0, 0));
            map.setPixel(g, t, qRgb(0, 0, 0));
        }
}

void drawMapFrame(QImage& map)
{
    QPainter p(&map);
    p.setPen(Qt::black);
    p.drawRect(kFrameFirst, kFrameFirst, kFrameLast - kFrameFirst, kFrameLast - kFrameFirst);
    p.setFont(labelFont(9));
    const char* lat[] = {"00", "-10", "-20", "-30"};
    const char* lon[] = {"70", "60", "50", "40"};
    for (int i = 0; i < 4; ++i) {
        const int at = kFirstGrid + 2 * i * kGridStep;
        label(p, kFrameFirst, at, lat[i]);
        label(p, at, kFrameLast, lon[i]);
    }
}
