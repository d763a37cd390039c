#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRgb>

namespace artwork {

// An uncompressed 24-bit bitmap file: 14 + 40 header bytes, no palette, bottom-up rows padded
// to 4 bytes. Throws when the image holds pure blue, the buttons' transparent colour.
QByteArray bitmapFile(const QImage& image);

// One image of an icon or cursor file: every opaque pixel of `image` must be one of `palette`'s
// colours exactly (2^bits entries at most); pixels with alpha below 128 go into the mask.
struct IconImage {
    QImage image;
    QList<QRgb> palette;
    int bits = 4;
};

QByteArray iconFile(const QList<IconImage>& images);
QByteArray cursorFile(const IconImage& image, QPoint hotSpot);

}  // namespace artwork
