/*
 * Lists the built-in pictures by name and draws any of them on request, passing each name to the
 * map, chart, caption or icon drawer. It also builds the one label font that all of these drawers
 * use.
 */
#include "mainwindow/pictures/draw.h"

const QStringList& pictureNames()
{
    // The order here is the order in which the picture maker writes the files.
    static const QStringList names = {"MapContorno", "MapEstados", "MapRegioes", "MapZonas",
                                      "MapZonasEstados", "CartaCB", "RotuloInverno",
                                      "RotuloVerao", "AppIcon"};
    return names;
}

// A name not in the list falls through to a null QImage. The two captions differ only in text and
// in height, 60 or 90 pixels.
QImage drawPicture(const QString& name)
{
    if (name == "MapContorno") return drawBaseMap(BaseMap::Contorno);
    if (name == "MapEstados") return drawBaseMap(BaseMap::Estados);
    if (name == "MapRegioes") return drawBaseMap(BaseMap::Regioes);
    if (name == "MapZonas") return drawBaseMap(BaseMap::Zonas);
    if (name == "MapZonasEstados") return drawBaseMap(BaseMap::ZonasEstados);
    if (name == "CartaCB") return drawChart();
    if (name == "RotuloInverno") return drawCaption("Inverno", 60);
    if (name == "RotuloVerao") return drawCaption("Verão", 90);
    if (name == "AppIcon") return drawIcon();
    return {};
}

// Full hinting is always set. Antialiasing is switched off unless smooth is set, so glyph edges
// get no in-between shades.
QFont labelFont(int pixels, bool bold, bool smooth)
{
    QFont f("DejaVu Sans");
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    if (!smooth) f.setStyleStrategy(QFont::NoAntialias);
    return f;
}
