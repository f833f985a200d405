// The vertical captions of the recommendations panel and the program's icon.
#include <QPainter>
#include <QPainterPath>

#include "mainwindow/pictures/draw.h"

// Builds a strip 13 pixels wide: a one-pixel white edge around a pale pink fill. The painter moves
// to the strip's centre and turns a quarter turn, so the text box, height long and 13 high, is
// centred on that point. For example, with height 60 the box runs from -30 to 30 along the turned
// axis.
QImage drawCaption(const QString& text, int height)
{
    QImage img(13, height, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.fillRect(1, 1, 11, height - 2, QColor(255, 248, 255));
    p.setPen(Qt::black);
    // Smoothing is on here, unlike the map and chart labels.
    p.setFont(labelFont(10, false, true));
    p.translate(6.5, height / 2.0);
    p.rotate(-90);  // reads from bottom to top
    p.drawText(QRectF(-height / 2.0, -6.5, height, 13), Qt::AlignCenter, text);
    return img;
}

QImage drawIcon()
{
    // The image has an alpha channel and starts transparent, so the corners outside the rounded
    // card stay see-through.
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 252, 240));
    // The .5 offsets put the one-pixel pen on pixel centres, so the antialiased outline stays
    // sharp.
    p.drawRoundedRect(QRectF(2.5, 7.5, 27, 24), 4, 4);  // columns 2 to 29, rows 7 to 31
    QFont f = labelFont(21, true, true);
    p.setFont(f);
    const QRectF letter(3, 8, 26, 23);
    p.setPen(QColor(128, 150, 120));
    // The shadow is drawn first, shifted 1.5 pixels down and right in grey-green, so the black
    // letter then covers part of it.
    p.drawText(letter.translated(1.5, 1.5), Qt::AlignCenter, "K");
    p.setPen(Qt::black);
    p.drawText(letter, Qt::AlignCenter, "K");
    return img;
}
