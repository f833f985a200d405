#include "mainwindow/pictures/pictures.h"

#include <QResource>
#include <cstring>

// The pictures were drawn at build time and are carried as resources: a
// 16-byte header and the 32-bit pixels (see make_pictures.cpp). The image
// shares the resource's bytes where they are aligned, so nothing is decoded
// or copied at start-up.
QImage builtInPicture(const QString& name)
{
    const QResource r(":/pictures/" + name + ".img");
    qint32 head[4] = {};
    if (!r.isValid() || r.compressionAlgorithm() != QResource::NoCompression || r.size() < qint64(sizeof head))
        return {};
    std::memcpy(head, r.data(), sizeof head);
    const auto [magic, w, h, format] = head;
    if (magic != 0x474D494B || w <= 0 || h <= 0 || r.size() != qint64(sizeof head) + qint64(w) * h * 4) return {};
    const uchar* pixels = r.data() + sizeof head;
    const QImage shared(pixels, w, h, w * 4, static_cast<QImage::Format>(format));
    return reinterpret_cast<quintptr>(pixels) % 4 == 0 ? shared : shared.copy();
}
