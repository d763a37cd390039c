// Every offset and length below is worked out in 64 bits from the stored fields and checked
// against the bytes before anything is read, so no field, however large, reads outside them.
#include "host/core/dib_decoder.h"

#include <QImageReader>
#include <QList>
#include <QtEndian>
#include <array>
#include <cstdlib>
#include <cstring>
#include "host/core/dib_format.h"

namespace lirawen {

namespace {

using dib_format::FileHeaderSize;
using dib_format::IconEntrySize;
using dib_format::IconHeaderSize;
using dib_format::InfoHeaderSize;
using dib_format::PaletteEntrySize;

constexpr int IconMaxSide = 256;
constexpr quint32 Uncompressed = 0;

class Bytes {
  public:
    explicit Bytes(QByteArrayView bytes)
        : data_(reinterpret_cast<const uchar*>(bytes.data())), size_(bytes.size()) {}

    bool holds(qint64 offset, qint64 length) const {
        return offset >= 0 && length >= 0 && offset <= size_ && length <= size_ - offset;
    }
    const uchar* at(qint64 offset) const { return data_ + offset; }
    quint16 u16(qint64 offset) const { return qFromLittleEndian<quint16>(data_ + offset); }
    quint32 u32(qint64 offset) const { return qFromLittleEndian<quint32>(data_ + offset); }
    qint32 i32(qint64 offset) const { return qFromLittleEndian<qint32>(data_ + offset); }

  private:
    const uchar* data_;
    qint64 size_;
};

struct InfoHeader {
    quint32 size = 0;
    qint32 width = 0;
    qint32 height = 0;
    quint16 planes = 0;
    quint16 bits = 0;
    quint32 compression = 0;
    qint32 xPelsPerMeter = 0;
    qint32 yPelsPerMeter = 0;
    quint32 coloursUsed = 0;
};

// The caller has checked that the 40 bytes are there.
InfoHeader readInfoHeader(const Bytes& b, qint64 at) {
    InfoHeader h;
    h.size = b.u32(at);
    h.width = b.i32(at + 4);
    h.height = b.i32(at + 8);
    h.planes = b.u16(at + 12);
    h.bits = b.u16(at + 14);
    h.compression = b.u32(at + 16);
    h.xPelsPerMeter = b.i32(at + 24);
    h.yPelsPerMeter = b.i32(at + 28);
    h.coloursUsed = b.u32(at + 32);
    return h;
}

// The header's own form: the 40-byte header of uncompressed pixels on one plane.
bool isPlainHeader(const InfoHeader& h) {
    return h.size == InfoHeaderSize && h.planes == 1 && h.compression == Uncompressed;
}

bool isPaletted(int bits) {
    return bits == 1 || bits == 4 || bits == 8;
}

// Stored rows are padded to a multiple of 4 bytes.
qint64 rowBytes(qint64 width, int bits) {
    return (width * bits + 31) / 32 * 4;
}

// The header's colour count, or as many colours as the depth can index.
qint64 paletteCount(const InfoHeader& h) {
    return h.coloursUsed ? qint64(h.coloursUsed) : qint64(1) << h.bits;
}

QList<QRgb> readPalette(const uchar* p, qint64 count) {
    QList<QRgb> colours(count);
    for (qint64 i = 0; i < count; ++i, p += PaletteEntrySize) colours[i] = qRgb(p[2], p[1], p[0]);
    return colours;
}

// The colour index of pixel x in a stored row of 1, 4 or 8 bits a pixel.
uchar indexAt(const uchar* row, int x, int bits) {
    switch (bits) {
        case 1:
            return (row[x >> 3] >> (7 - (x & 7))) & 1;
        case 4:
            return (x & 1) ? row[x >> 1] & 0x0F : row[x >> 1] >> 4;
        default:
            return row[x];
    }
}

template <int Step, bool WithAlpha>
void readColours(const uchar* src, int width, QRgb* dst) {
    for (int x = 0; x < width; ++x, src += Step)
        dst[x] = qRgba(src[2], src[1], src[0], WithAlpha ? src[3] : 0xFF);
}

// A stored 24- or 32-bit row as opaque colours; a 32-bit row's fourth byte is taken as alpha
// only when asked.
void readDirectRow(const uchar* src, int width, int bits, bool withAlpha, QRgb* dst) {
    if (bits == 24)
        readColours<3, false>(src, width, dst);
    else if (withAlpha)
        readColours<4, true>(src, width, dst);
    else
        readColours<4, false>(src, width, dst);
}

// Qt refuses images past its allocation limit; those stay with its reader.
bool withinAllocationLimit(qint64 bytesPerLine, qint64 height) {
    const qint64 limitMiB = QImageReader::allocationLimit();
    return limitMiB <= 0 || ((bytesPerLine * height) >> 20) < limitMiB;
}

QImage::Format bitmapFormat(int bits) {
    switch (bits) {
        case 1:
            return QImage::Format_Mono;
        case 4:
        case 8:
            return QImage::Format_Indexed8;
        default:
            return QImage::Format_RGB32;
    }
}

// One stored bitmap row into a row of the image in bitmapFormat(bits).
void readBitmapRow(const uchar* src, int width, int bits, qint64 stride, uchar* dst,
                   qint64 bytesPerLine) {
    switch (bits) {
        case 1:
        case 8:
            std::memcpy(dst, src, size_t(stride));
            break;
        case 4:
            for (int x = 0; x < width; ++x) dst[x] = indexAt(src, x, 4);
            std::memset(dst + width, 0, size_t(bytesPerLine - width));
            break;
        default:
            readDirectRow(src, width, bits, false, reinterpret_cast<QRgb*>(dst));
    }
}

// A two-colour bitmap is kept with its lighter colour at index 0, bits inverted to match.
void putLighterColourFirst(QImage& image) {
    if (qGray(image.color(0)) >= qGray(image.color(1))) return;
    const QRgb first = image.color(0);
    image.setColor(0, image.color(1));
    image.setColor(1, first);
    uchar* bits = image.bits();
    for (qsizetype i = 0; i < image.sizeInBytes(); ++i) bits[i] = uchar(~bits[i]);
}

}  // namespace

std::optional<QImage> decodeBitmapFile(QByteArrayView file) {
    const Bytes b(file);
    if (!b.holds(0, FileHeaderSize + InfoHeaderSize) || std::memcmp(b.at(0), "BM", 2) != 0)
        return std::nullopt;
    const InfoHeader h = readInfoHeader(b, FileHeaderSize);
    const int bits = h.bits;
    if (!isPlainHeader(h) || !(isPaletted(bits) || bits == 24 || bits == 32)) return std::nullopt;
    const qint64 height = std::abs(qint64(h.height));
    if (h.width < 1 || h.width > DibMaxSide || height < 1 || height > DibMaxSide)
        return std::nullopt;
    const qint64 colours = isPaletted(bits) ? paletteCount(h) : 0;
    if (colours > 256 || (bits == 1 && colours != 2)) return std::nullopt;
    const QImage::Format format = bitmapFormat(bits);
    const qint64 bytesPerLine = format == QImage::Format_RGB32 ? h.width * 4 : rowBytes(h.width, 8);
    if (!withinAllocationLimit(bytesPerLine, height)) return std::nullopt;

    const qint64 paletteAt = FileHeaderSize + InfoHeaderSize;
    const qint64 paletteEnd = paletteAt + colours * PaletteEntrySize;
    // The pixels start where the file header says, but never inside the palette.
    const qint64 pixelsAt = std::max<qint64>(b.u32(10), paletteEnd);
    const qint64 stride = rowBytes(h.width, bits);
    if (!b.holds(pixelsAt, stride * height)) return QImage();

    QImage image(h.width, int(height), format);
    if (image.isNull()) return std::nullopt;
    if (colours) image.setColorTable(readPalette(b.at(paletteAt), colours));
    image.setDotsPerMeterX(h.xPelsPerMeter);
    image.setDotsPerMeterY(h.yPelsPerMeter);
    const bool topDown = h.height < 0;
    for (qint64 row = 0; row < height; ++row) {
        const int y = int(topDown ? row : height - 1 - row);
        readBitmapRow(b.at(pixelsAt + row * stride), h.width, bits, stride, image.scanLine(y),
                      image.bytesPerLine());
    }
    if (bits == 1) putLighterColourFirst(image);
    return image;
}

std::optional<QImage> decodeIconFile(QByteArrayView file) {
    const Bytes b(file);
    if (!b.holds(0, IconHeaderSize + IconEntrySize) || b.u16(4) == 0) return std::nullopt;
    const qint64 entry = IconHeaderSize;
    const qint64 at = b.u32(entry + 12);
    if (!b.holds(at, InfoHeaderSize)) return QImage();
    const InfoHeader h = readInfoHeader(b, at);
    const int bits = h.bits;
    if (!isPlainHeader(h) || !(isPaletted(bits) || bits == 24 || bits == 32)) return std::nullopt;
    // A zero in the directory stands for the header's size; the header's height counts the
    // colour rows and the mask rows.
    const int width = b.at(entry)[0] ? b.at(entry)[0] : h.width;
    const int height = b.at(entry)[1] ? b.at(entry)[1] : h.height / 2;
    if (width < 1 || width > IconMaxSide || height < 1 || height > IconMaxSide) return std::nullopt;
    const qint64 colours = isPaletted(bits) ? paletteCount(h) : 0;
    if (colours > 256 || (bits == 1 && colours != 2)) return std::nullopt;

    const qint64 paletteAt = at + InfoHeaderSize;
    const qint64 pixelsAt = paletteAt + colours * PaletteEntrySize;
    const qint64 stride = rowBytes(width, bits);
    const qint64 maskAt = pixelsAt + stride * height;
    const qint64 maskStride = rowBytes(width, 1);
    // Colours of 24 and 32 bits stand without their mask.
    const qint64 end = isPaletted(bits) ? maskAt + maskStride * height : maskAt;
    if (!b.holds(at, end - at)) return QImage();

    if (!isPaletted(bits)) {
        QImage image(width, height, QImage::Format_ARGB32);
        for (int row = 0; row < height; ++row) {
            readDirectRow(b.at(pixelsAt + row * stride), width, bits, bits == 32,
                          reinterpret_cast<QRgb*>(image.scanLine(height - 1 - row)));
        }
        return std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // An index the palette has no colour for shows as transparent black.
    std::array<QRgb, 256> lookup{};
    const QList<QRgb> palette = readPalette(b.at(paletteAt), colours);
    std::copy(palette.begin(), palette.end(), lookup.begin());
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < height; ++row) {
        const uchar* src = b.at(pixelsAt + row * stride);
        const uchar* mask = b.at(maskAt + row * maskStride);
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(height - 1 - row));
        for (int x = 0; x < width; ++x)
            dst[x] = indexAt(mask, x, 1) ? 0 : lookup[indexAt(src, x, bits)];
    }
    return image;
}

}  // namespace lirawen
