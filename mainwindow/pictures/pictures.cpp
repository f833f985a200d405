#include "mainwindow/pictures/pictures.h"

#include <QPainter>

// Until the drawn pictures are in: the map frame on white for every map.
QImage builtInPicture(const QString& name)
{
    if (name == "RotuloInverno") {
        QImage img(13, 60, QImage::Format_RGB32);
        img.fill(QColor(255, 248, 255));
        return img;
    }
    if (name == "RotuloVerao") {
        QImage img(13, 90, QImage::Format_RGB32);
        img.fill(QColor(255, 248, 255));
        return img;
    }
    if (name == "AppIcon") {
        QImage img(32, 32, QImage::Format_ARGB32);
        img.fill(QColor(255, 252, 240));
        return img;
    }
    QImage img(390, 390, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::black);
    p.drawRect(16, 16, 360, 360);
    return img;
}
