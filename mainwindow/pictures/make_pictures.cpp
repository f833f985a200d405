// The picture maker: draws every built-in picture into a folder as NAME.png
// (to look at) and NAME.img (the pixels as the program holds them, so that
// nothing is decoded at start-up), and the icon once more as AppIcon.ico for
// the program file on Windows. The build runs it and embeds the .img files.
//     klimara_picture_maker OUTPUT_FOLDER
#include <QDir>
#include <QFile>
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
// A 16-byte header ("KIMG", width, height, QImage format as 32-bit numbers in
// the machine's order), then the rows of 32-bit pixels.
bool saveRaw(const QImage& picture, const QString& file)
{
    const QImage img = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                          : QImage::Format_RGB32);
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const qint32 head[4] = {0x474D494B, img.width(), img.height(), static_cast<qint32>(img.format())};
    bool ok = f.write(reinterpret_cast<const char*>(head), sizeof head) == sizeof head;
    for (int y = 0; ok && y < img.height(); ++y)
        ok = f.write(reinterpret_cast<const char*>(img.constScanLine(y)), img.width() * 4) == img.width() * 4;
    return ok && f.flush();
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
        const QImage picture = drawPicture(name);
        const QString file = out.filePath(name + ".png");
        const QString raw = out.filePath(name + ".img");
        if (!withPalette(picture).save(file) || !saveRaw(picture, raw)) {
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
