/*
 * Serialises images into the byte layouts of bitmap, icon and cursor files, writing every field in
 * file order through a Writer. bitmapFile writes a 24-bit image directly. iconFile and cursorFile
 * both go through directoryFile, which writes a header and one entry per image, then appends each
 * image's info header, palette, colour rows and mask rows from iconImageData. The offsets in the
 * entries come from iconImageBytes, so it must stay in step with what iconImageData emits.
 */
#include "image_files.h"

#include <QDataStream>
#include <QIODevice>
#include <stdexcept>
#include "host/core/dib_format.h"

namespace artwork {

namespace {

using lirawen::dib_format::FileHeaderSize;
using lirawen::dib_format::IconEntrySize;
using lirawen::dib_format::IconHeaderSize;
using lirawen::dib_format::InfoHeaderSize;

// Bytes per row, rounded up to a multiple of four. Width 32 at 4 bits gives (128 + 31) / 32 * 4 =
// 16, and width 16 at 1 bit gives 4. Width 94 at 24 bits gives 284, two padding bytes past the 282
// used.
int paddedRowBytes(int width, int bits) {
    return (width * bits + 31) / 32 * 4;
}

class Writer {
  public:
    // Every multi-byte field in these formats is little-endian.
    explicit Writer(QByteArray* out) : stream_(out, QIODevice::WriteOnly) {
        stream_.setByteOrder(QDataStream::LittleEndian);
    }
    Writer& u8(int v) { return put(quint8(v)); }
    Writer& u16(int v) { return put(quint16(v)); }
    // Takes qint64 so sizes and offsets can be passed without narrowing at the call; the stored
    // value is cut to 32 bits.
    Writer& u32(qint64 v) { return put(quint32(v)); }

  private:
    template <typename T>
    Writer& put(T v) {
        stream_ << v;
        return *this;
    }
    QDataStream stream_;
};

// Writes 40 bytes: header size, width, height, one plane, bit depth, no compression, pixel byte
// count, and zero for the resolutions and colour counts.
void infoHeader(Writer& w, int width, int height, int bits, int imageBytes) {
    w.u32(InfoHeaderSize).u32(width).u32(height).u16(1).u16(bits);
    w.u32(0).u32(imageBytes).u32(0).u32(0).u32(0).u32(0);
}

int paletteIndex(const IconImage& icon, QRgb pixel) {
    // Palette entries are opaque, so the pixel's alpha is replaced before the lookup. Otherwise a
    // partly transparent pixel at or above the threshold would never match.
    const qsizetype i = icon.palette.indexOf(qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
    if (i < 0) throw std::runtime_error("an icon pixel is not in its palette");
    return int(i);
}

bool transparent(QRgb pixel) {
    // The same test decides both the colour index and the mask bit, so the two agree.
    return qAlpha(pixel) < 128;
}

int iconImageBytes(const IconImage& icon) {
    const int w = icon.image.width(), h = icon.image.height();
    // This must equal the length of iconImageData's output, because directoryFile stores it as
    // sizes and offsets. A 32 by 32 image at 4 bits takes 40 + 64 + 32 * 16 + 32 * 4 = 744 bytes.
    return InfoHeaderSize + (4 << icon.bits) + h * paddedRowBytes(w, icon.bits) +
           h * paddedRowBytes(w, 1);
}

// The image as an icon directory stores it: the info header gives twice the height because
// the colour rows and the mask rows follow each other, both bottom-up.
QByteArray iconImageData(const IconImage& icon) {
    const QImage image = icon.image.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width(), h = image.height();
    // Every index must fit in bits bits: sixteen colours pass at 4 bits, and a seventeenth throws.
    if (icon.palette.size() > (1 << icon.bits)) throw std::runtime_error("palette too large");
    QByteArray out;
    Writer wr(&out);
    const int colourRow = paddedRowBytes(w, icon.bits), maskRow = paddedRowBytes(w, 1);
    infoHeader(wr, w, 2 * h, icon.bits, h * (colourRow + maskRow));
    // Unused entries up to 2^bits are written as zeros, so the palette always takes 4 << bits
    // bytes, as iconImageBytes counts.
    for (int i = 0; i < (1 << icon.bits); ++i) {
        const QRgb c = i < icon.palette.size() ? icon.palette[i] : 0;
        wr.u8(qBlue(c)).u8(qGreen(c)).u8(qRed(c)).u8(0);
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(colourRow, '\0');
        for (int x = 0; x < w; ++x) {
            const QRgb p = image.pixel(x, y);
            // A masked pixel keeps index 0 (black) so that the screen shows through unchanged.
            const int index = transparent(p) ? 0 : paletteIndex(icon, p);
            const int bitOffset = x * icon.bits;
            const int shift = 8 - icon.bits - bitOffset % 8;
            // The leftmost pixel goes in the high bits. At 4 bits, x 2 lands in the high nibble of
            // byte 1 (shift 4) and x 3 in its low nibble (shift 0).
            row[bitOffset / 8] = char(row[bitOffset / 8] | (index << shift));
        }
        out.append(row);
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < w; ++x) {
            // A set bit marks a transparent pixel, most significant bit first; for example, x 9
            // sets 0x40 in byte 1.
            if (transparent(image.pixel(x, y))) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(row);
    }
    return out;
}

QByteArray directoryFile(int type, const QList<IconImage>& images, QPoint hotSpot) {
    QByteArray out;
    Writer w(&out);
    // Reserved zero, then the type (1 icon, 2 cursor), then the image count.
    w.u16(0).u16(type).u16(int(images.size()));
    // Image data starts right after the header and all the entries.
    qint64 offset = IconHeaderSize + IconEntrySize * images.size();
    for (const IconImage& icon : images) {
        const int colours = icon.bits >= 8 ? 0 : 1 << icon.bits;
        // Width 256 is stored as 0 by the modulo; the colour count is 0 for 8 bits or more.
        w.u8(icon.image.width() % 256).u8(icon.image.height() % 256).u8(colours).u8(0);
        // Cursor entries hold the hot spot where icon entries hold planes and bit depth; each
        // entry gets the same hotSpot.
        if (type == 2) {
            w.u16(hotSpot.x()).u16(hotSpot.y());
        } else {
            w.u16(1).u16(icon.bits);
        }
        w.u32(iconImageBytes(icon)).u32(offset);
        offset += iconImageBytes(icon);
    }
    // Image data follows in entry order, so each stored offset points at its own image.
    for (const IconImage& icon : images) out.append(iconImageData(icon));
    return out;
}

}  // namespace

QByteArray bitmapFile(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    const int row = paddedRowBytes(w, 24);
    QByteArray out;
    Writer wr(&out);
    // Signature, total file size, two reserved fields, then the offset to the pixels.
    wr.u8('B').u8('M').u32(FileHeaderSize + InfoHeaderSize + h * row).u16(0).u16(0);
    wr.u32(FileHeaderSize + InfoHeaderSize);
    infoHeader(wr, w, h, 24, h * row);
    // Rows go bottom-up, each pixel stored in blue, green, red order with zero padding.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray bytes(row, '\0');
        for (int x = 0; x < w; ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) == 0 && qGreen(p) == 0 && qBlue(p) == 255) {
                throw std::runtime_error("a skin pixel is pure blue, the transparent colour");
            }
            bytes[3 * x] = char(qBlue(p));
            bytes[3 * x + 1] = char(qGreen(p));
            bytes[3 * x + 2] = char(qRed(p));
        }
        out.append(bytes);
    }
    return out;
}

QByteArray iconFile(const QList<IconImage>& images) {
    return directoryFile(1, images, QPoint());
}

QByteArray cursorFile(const IconImage& image, QPoint hotSpot) {
    return directoryFile(2, {image}, hotSpot);
}

}  // namespace artwork
