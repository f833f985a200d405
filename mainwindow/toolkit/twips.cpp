#include "mainwindow/toolkit/twips.h"

#include <QFontDatabase>

namespace tk {

namespace {
// The first of the window's font and its usual stand-ins that is installed,
// looked up once: every later font of the window names it alone.
QString family()
{
    static const QString found = [] {
        // A family drawn at any size only: where "MS Sans Serif" is a bitmap
        // font (Windows), its outline twin "Microsoft Sans Serif" stands in.
        for (const char* f : {"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Liberation Sans", "Nimbus Sans",
                              "Helvetica", "DejaVu Sans"})
            if (QFontDatabase::hasFamily(f) && QFontDatabase::isSmoothlyScalable(f)) return QString(f);
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return found;
}
}  // namespace

QFont sansSerif(double points, bool bold)
{
    QFont f(family());
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    f.setBold(bold);
    return f;
}

}  // namespace tk
