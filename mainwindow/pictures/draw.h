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

// The small plain font of every label, at a height in pixels: drawn without
// smoothing, so that the maps and the chart keep to their few colours, unless
// smooth is set.
QFont labelFont(int pixels, bool bold = false, bool smooth = false);

// The map frame on a 390 by 390 map, drawn over the country: the dotted grid,
// then the rectangle and its labels.
void drawMapGrid(QImage& map);
void drawMapFrame(QImage& map);

enum class BaseMap { Contorno, Estados, Regioes, Zonas, ZonasEstados };
QImage drawBaseMap(BaseMap which);
// The unit (1 to 27) whose land the base maps show at a pixel; 0 for the sea,
// a lake or a neighbouring country.
int mapUnit(int x, int y);

QImage drawChart();
// A caption of the recommendations panel: text reading upwards on 13 by height pixels.
QImage drawCaption(const QString& text, int height);
QImage drawIcon();
