// The picture maker: draws every built-in picture into a folder as NAME.png,
// and the icon once more as AppIcon.ico for the program file on Windows. The
// build runs it and embeds the PNGs in the program.
//     klimara_picture_maker OUTPUT_FOLDER
#include <QDir>
#include <QGuiApplication>
#include <QSet>
#include <algorithm>
#include <cstdio>

#include "mainwindow/pictures/draw.h"

namespace {
// The picture with a colour table when it has no more than 256 colours: the
// same pixels, a smaller file and a quicker load at start-up.
QImage withPalette(const QImage& img)
{
    if (img.hasAlphaChannel()) return img;
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            colours.insert(img.pixel(x, y));
            if (colours.size() > 256) return img;
        }
    QList<QRgb> table(colours.begin(), colours.end());
    std::sort(table.begin(), table.end());
    return img.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither | Qt::AvoidDither);
}
}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: klimara_picture_maker OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(".")) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (const QString& name : pictureNames()) {
        const QString file = out.filePath(name + ".png");
        if (!withPalette(drawPicture(name)).save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    const QString icon = out.filePath("AppIcon.ico");
    if (!drawPicture("AppIcon").save(icon, "ICO")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(icon));
        return 1;
    }
    return 0;
}
