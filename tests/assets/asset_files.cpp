/*
 * Reads test files from the source tree named by LIRAWEN_SOURCE_DIR and decodes the little-endian
 * BMP and ICO/CUR layouts into pixel vectors, top row first. Offsets are followed as the file
 * gives them, so callers pass a complete file, as the tests do after asserting its size.
 */
#include "asset_files.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>

namespace lirawen::test {

QByteArray readAsset(const QString& relativePath) {
    QFile file(qEnvironmentVariable("LIRAWEN_SOURCE_DIR") + QStringLiteral("/assets/") +
               relativePath);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

std::uint32_t u32At(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

std::uint16_t u16At(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

namespace {

int rowBytes(int width, int bits) {
    // Rows are padded to whole 32-bit words: 17 pixels at 24 bits take 51 bytes, stored as 52.
    return (width * bits + 31) / 32 * 4;
}

}  // namespace

Bitmap readBitmap24(const QByteArray& file) {
    Bitmap bitmap;
    bitmap.width = int(u32At(file, 18));
    bitmap.height = int(u32At(file, 22));
    const int stride = rowBytes(bitmap.width, 24);
    const auto* data = reinterpret_cast<const uchar*>(file.constData()) + u32At(file, 10);
    for (int y = 0; y < bitmap.height; ++y) {
        // The file stores rows bottom-up, so output row y comes from stored row height-1-y.
        const uchar* row = data + (bitmap.height - 1 - y) * stride;
        for (int x = 0; x < bitmap.width; ++x) {
            // Each stored pixel is blue, green, red.
            bitmap.pixels.push_back(qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]));
        }
    }
    return bitmap;
}

int IconEntry::transparentCount() const {
    return int(std::count_if(pixels.begin(), pixels.end(), [](QRgb p) { return qAlpha(p) == 0; }));
}

IconFile readIconFile(const QByteArray& file) {
    IconFile icon;
    icon.type = u16At(file, 2);
    const int count = u16At(file, 4);
    for (int i = 0; i < count; ++i) {
        const int at = 6 + 16 * i;
        const auto byte = [&](int offset) { return int(uchar(file[at + offset])); };
        IconEntry e;
        // A stored size byte of 0 means 256.
        e.width = byte(0) == 0 ? 256 : byte(0);
        e.height = byte(1) == 0 ? 256 : byte(1);
        e.colourCount = byte(2);
        // Planes in an icon entry, hot-spot x in a cursor entry; the next field is bit count or
        // hot-spot y.
        e.planesOrHotX = u16At(file, at + 4);
        e.bitsOrHotY = u16At(file, at + 6);
        e.bytes = int(u32At(file, at + 8));
        e.offset = int(u32At(file, at + 12));
        // The info header's height counts the colour rows and the mask rows, twice the image
        // height.
        e.headerHeight = int(u32At(file, e.offset + 8));
        e.bits = u16At(file, e.offset + 14);
        const int colours = 1 << e.bits;
        const int paletteAt = e.offset + int(u32At(file, e.offset));
        for (int c = 0; c < colours; ++c) {
            const auto* p = reinterpret_cast<const uchar*>(file.constData()) + paletteAt + 4 * c;
            e.palette.push_back(qRgb(p[2], p[1], p[0]));
        }
        const int colourAt = paletteAt + 4 * colours;
        const int maskAt = colourAt + e.height * rowBytes(e.width, e.bits);
        const auto* bytes = reinterpret_cast<const uchar*>(file.constData());
        for (int y = 0; y < e.height; ++y) {
            const int row = e.height - 1 - y;
            for (int x = 0; x < e.width; ++x) {
                const int bit = x * e.bits;
                const uchar packed = bytes[colourAt + row * rowBytes(e.width, e.bits) + bit / 8];
                // Pixels are packed from the high bits: at 4 bits, x=2 is the high nibble of byte
                // 1 and x=3 its low nibble.
                const int index = (packed >> (8 - e.bits - bit % 8)) & (colours - 1);
                const uchar mask = bytes[maskAt + row * rowBytes(e.width, 1) + x / 8];
                const bool masked = (mask >> (7 - x % 8)) & 1;
                // A set mask bit makes the pixel transparent, stored as 0 with alpha 0.
                e.pixels.push_back(masked ? 0 : e.palette[std::size_t(index)]);
            }
        }
        icon.entries.push_back(std::move(e));
    }
    return icon;
}

}  // namespace lirawen::test
