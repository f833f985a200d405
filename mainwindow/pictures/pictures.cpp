#include "mainwindow/pictures/pictures.h"

// The pictures were drawn at build time and are carried as resources.
QImage builtInPicture(const QString& name)
{
    const QImage img(":/pictures/" + name + ".png");
    if (img.isNull()) return img;
    return img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}
