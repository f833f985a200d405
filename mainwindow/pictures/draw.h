#pragma once
// Drawing of the built-in pictures. The picture maker runs these at build time
// and the program carries the results as PNG resources (see pictures.cmake).
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

// Every picture by name, as the window asks for them.
const QStringList& pictureNames();
// The picture of that name, freshly drawn; a null image for an unknown name.
// Needs a QGuiApplication (fonts).
QImage drawPicture(const QString& name);

// The small plain font of every label, at a height in pixels.
QFont labelFont(int pixels, bool bold = false);

// The map frame on a 390 by 390 map: the dotted grid, drawn first, under the
// country; the rectangle and its labels, drawn last, over everything.
void drawMapGrid(QImage& map);
void drawMapFrame(QImage& map);

enum class BaseMap { Contorno, Estados, Regioes, Zonas, ZonasEstados };
QImage drawBaseMap(BaseMap which);

QImage drawChart();
// A caption of the recommendations panel: text reading upwards on 13 by height pixels.
QImage drawCaption(const QString& text, int height);
QImage drawIcon();
