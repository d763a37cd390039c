#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QtEndian>

namespace lirawen::testing {

// A complete 24-bit bitmap file of one colour (0xRRGGBB).
inline QByteArray bitmapFile(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return file;
}

// A complete 32 × 32 cursor file: a black block on a transparent cell, with the given hot spot.
inline QByteArray cursorFile(int hotX, int hotY) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 2; y < 24; ++y)
        for (int x = 7; x < 24; ++x) image.setPixel(x, y, 0xFF000000);
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "ICO");
    // An icon file becomes a cursor file by its type (2) and the hot spot in its one entry.
    file[2] = 2;
    qToLittleEndian<quint16>(hotX, file.data() + 10);
    qToLittleEndian<quint16>(hotY, file.data() + 12);
    return file;
}

}  // namespace lirawen::testing
