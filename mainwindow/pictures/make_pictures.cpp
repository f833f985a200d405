// The picture maker: draws every built-in picture into a folder as NAME.png.
// The build runs it and embeds the results in the program.
//     klimara_picture_maker OUTPUT_FOLDER
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "mainwindow/pictures/draw.h"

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
        if (!drawPicture(name).save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
