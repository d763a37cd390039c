#pragma once

#include <QByteArray>
#include <QRgb>
#include <QString>
#include <cstdint>
#include <vector>

namespace lirawen::test {

// The bytes of a file under assets/ of the source tree; empty when it cannot be read.
QByteArray readAsset(const QString& relativePath);

std::uint32_t u32At(const QByteArray& bytes, int offset);
std::uint16_t u16At(const QByteArray& bytes, int offset);

// A 24-bit bitmap's pixels, read straight from the rows as the file stores them.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<QRgb> pixels;
    QRgb at(int x, int y) const { return pixels[std::size_t(y * width + x)]; }
};
Bitmap readBitmap24(const QByteArray& file);

// One image of an icon or cursor file as its directory entry and its bitmap describe it.
struct IconEntry {
    int width = 0, height = 0, colourCount = 0;
    int planesOrHotX = 0, bitsOrHotY = 0;
    int bytes = 0, offset = 0;
    // From the image's own info header and data.
    int headerHeight = 0, bits = 0;
    std::vector<QRgb> palette;
    std::vector<QRgb> pixels;  // opaque pixels in their palette colour, masked ones as 0
    bool opaque(int x, int y) const { return qAlpha(pixels[std::size_t(y * width + x)]) != 0; }
    QRgb at(int x, int y) const { return pixels[std::size_t(y * width + x)]; }
    int transparentCount() const;
};
struct IconFile {
    int type = 0;
    std::vector<IconEntry> entries;
};
IconFile readIconFile(const QByteArray& file);

}  // namespace lirawen::test
