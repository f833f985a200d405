#include "mainwindow/toolkit/twips.h"

namespace tk {

QFont sansSerif(double points, bool bold)
{
    QFont f;
    f.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Liberation Sans", "Nimbus Sans",
                   "Helvetica", "DejaVu Sans"});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    f.setBold(bold);
    return f;
}

}  // namespace tk
