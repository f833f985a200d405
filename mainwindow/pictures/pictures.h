#pragma once
// The built-in pictures of the window, by name: MapContorno, MapEstados,
// MapRegioes, MapZonas, MapZonasEstados, CartaCB, RotuloInverno, RotuloVerao
// and AppIcon. Nothing is read from disk.
#include <QImage>
#include <QString>

QImage builtInPicture(const QString& name);
