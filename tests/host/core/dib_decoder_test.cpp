/*
 * Builds bitmap, icon and cursor files byte by byte and checks the DIB decoder against Qt's own
 * image reader. Dib describes one stored image, and dibBytes lays out its header, palette, colour
 * rows and optional mask rows. bitmapFile and iconFile wrap one or more such images in their file
 * headers, and edited copies a file and patches fields at fixed offsets. decode sends files
 * starting with "BM" to the bitmap decoder and every other file to the icon decoder. Three
 * outcomes are tested: an image that matches Qt's, a null image that Picture::fromFile refuses
 * with a reason, and no result at all, where Picture::fromFile must agree with Qt.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QtEndian>
#include <array>
#include <cstdlib>
#include <functional>
#include <vector>

#include "host/core/dib_decoder.h"
#include "host/core/picture.h"
#include "support/qt_image_reader.h"

namespace lirawen::test {
namespace {

using testing::expectSameImage;
using testing::readWithQt;

// One stored image: the 40-byte header, the palette, the colour rows bottom-up (top-down for a
// negative height) and, for icons, the mask rows. Pixels follow fixed patterns so that every
// colour, index and mask bit varies across the image.
struct Dib {
    int width = 0;
    int height = 0;
    int bits = 24;
    int colours = 0;  // palette entries written
    // Written to the header's colour-count field at offset 32 whatever colours holds, so a case
    // can make the declared count and the palette actually written disagree.
    quint32 coloursUsed = 0;
    // Stored at header offset 16; the cases here use 0 for plain rows, 1 for run-length 8-bit data
    // and 3 for bit fields.
    quint32 compression = 0;
    // Written as the header's first word and also the number of header bytes emitted; fields not
    // set in dibBytes stay zero, and the palette starts right after the header.
    quint32 headerSize = 40;
    bool mask = false;  // icons: the header counts the mask rows, which follow the colours
};

// Patches in place: the array must already reach at + 2 (at + 4 for put32), because
// qToLittleEndian writes into existing bytes and does not grow the array.
void put16(QByteArray& bytes, int at, quint16 v) {
    qToLittleEndian(v, bytes.data() + at);
}
void put32(QByteArray& bytes, int at, quint32 v) {
    qToLittleEndian(v, bytes.data() + at);
}

// Bytes per stored row, padded to a multiple of four: 3 pixels at 24 bits take 9 bytes and pad to
// 12, and 13 pixels at 1 bit take 2 bytes and pad to 4.
int stride(int width, int bits) {
    return (width * bits + 31) / 32 * 4;
}

// The stored value of pixel (x, y) of stored row `row`: an index or a BGRA colour.
quint32 pattern(int x, int row, int bits) {
    // Indices are cut to the bit depth: at 4 bits, x = 3 on row 1 gives 24 & 15 = 8; at 8 bits
    // with a 4-entry palette, most indices lie past the palette.
    if (bits <= 8) return quint32(x * 7 + row * 3) & ((1u << bits) - 1);
    // Blue, green and red come from separate mixes of x and row, and alpha cycles through four
    // values; at 24 bits only the low three bytes are stored, so alpha is dropped.
    const quint32 alpha = std::array<quint32, 4>{0, 0x80, 0xFF, 0x33}[(x + row) % 4];
    return quint32((x * 37 + row * 11) & 0xFF) | quint32((x * 5 + 100) & 0xFF) << 8 |
           quint32((row * 29 + 7) & 0xFF) << 16 | alpha << 24;
}

// Masked pixels: a diagonal band and the whole first column.
bool holeAt(int x, int row) {
    return x == 0 || (x + row) % 5 == 0;
}

QByteArray dibBytes(const Dib& d) {
    // A negative height marks top-down rows, but the row count is its magnitude; pattern is given
    // the stored row, whichever way up the image is.
    const int rows = std::abs(d.height);
    QByteArray bytes(int(d.headerSize), '\0');
    put32(bytes, 0, d.headerSize);
    put32(bytes, 4, quint32(d.width));
    // An icon's header height covers the colour rows and the mask rows together, so a 16-row icon
    // declares 32.
    put32(bytes, 8, quint32(d.mask ? d.height * 2 : d.height));
    put16(bytes, 12, 1);
    put16(bytes, 14, quint16(d.bits));
    put32(bytes, 16, d.compression);
    put32(bytes, 24, 2835);
    put32(bytes, 28, 3780);
    put32(bytes, 32, d.coloursUsed);
    // Each entry is blue, green, red and a zero byte; the values wrap in char, so entry 3 gets red
    // 271 - 256 = 15.
    for (int i = 0; i < d.colours; ++i) {
        const char entry[4] = {char(i * 40 + 3), char(255 - i * 13), char(i * 90 + 1), 0};
        bytes.append(entry, 4);
    }
    for (int row = 0; row < rows; ++row) {
        QByteArray line(stride(d.width, d.bits), '\0');
        auto* p = reinterpret_cast<uchar*>(line.data());
        for (int x = 0; x < d.width; ++x) {
            const quint32 v = pattern(x, row, d.bits);
            // One bit per pixel, leftmost pixel in the top bit: x = 9 sets bit 6 of byte 1.
            if (d.bits == 1) p[x / 8] |= uchar(v << (7 - x % 8));
            // Two pixels per byte, with the even pixel in the high nibble.
            if (d.bits == 4) p[x / 2] |= uchar(x % 2 ? v : v << 4);
            if (d.bits == 8) p[x] = uchar(v);
            // Deeper pixels store the low bits / 8 bytes of the value little-endian, so 24 bits
            // give blue, green and red in that order.
            for (int k = 0; d.bits > 8 && k < d.bits / 8; ++k) p[x * d.bits / 8 + k] = v >> 8 * k;
        }
        bytes.append(line);
    }
    // Mask rows follow all the colour rows in the same row order, one bit per pixel and padded
    // like any 1-bit row.
    for (int row = 0; d.mask && row < rows; ++row) {
        QByteArray line(stride(d.width, 1), '\0');
        for (int x = 0; x < d.width; ++x)
            if (holeAt(x, row)) line[x / 8] = char(line[x / 8] | (0x80 >> (x % 8)));
        bytes.append(line);
    }
    return bytes;
}

QByteArray bitmapFile(const Dib& d) {
    // The 14-byte file header: signature, file size at 2 and pixel offset at 10, with its other
    // fields left zero.
    QByteArray file(14, '\0');
    file[0] = 'B';
    file[1] = 'M';
    file.append(dibBytes(d));
    // The size is written after appending so that it counts the whole file.
    put32(file, 2, quint32(file.size()));
    // Pixels follow the palette: the offset is 54 for a 24-bit file without one and 14 + 40 + 1024
    // = 1078 for a full 8-bit palette.
    put32(file, 10, quint32(14 + d.headerSize + 4 * d.colours));
    return file;
}

// An icon (type 1) or cursor (type 2) file with one entry for each image, in the order given.
QByteArray iconFile(std::vector<Dib> images, quint16 type = 1) {
    // The type-and-count header and every 16-byte directory entry are reserved first, so each
    // image body lands after all of them.
    QByteArray file(6 + 16 * int(images.size()), '\0');
    put16(file, 2, type);
    put16(file, 4, quint16(images.size()));
    for (std::size_t i = 0; i < images.size(); ++i) {
        Dib d = images[i];
        // Images are taken by value, so forcing the mask here leaves the caller's descriptions
        // alone; every icon or cursor image gets mask rows.
        d.mask = true;
        const QByteArray body = dibBytes(d);
        const int entry = 6 + 16 * int(i);
        file[entry] = char(d.width & 0xFF);
        // The directory holds one byte per side, so a side of 256 is written as 0.
        file[entry + 1] = char(d.height & 0xFF);
        // The colour-count byte is 2 at 1 bit and 16 at 4 bits, and 0 for deeper images.
        file[entry + 2] = char(d.bits <= 4 ? 1 << d.bits : 0);
        // For cursors these two words are the hot spot, here (3, 4); for icons they are the plane
        // count and the bit depth.
        put16(file, entry + 4, type == 2 ? 3 : 1);
        put16(file, entry + 6, type == 2 ? 4 : quint16(d.bits));
        put32(file, entry + 8, quint32(body.size()));
        // The body's offset is the file's length just before the body is appended.
        put32(file, entry + 12, quint32(file.size()));
        file.append(body);
    }
    return file;
}

// The file is taken by value, so the edit works on a copy and the original stays usable for other
// cases.
QByteArray edited(QByteArray file, const std::function<void(QByteArray&)>& edit) {
    edit(file);
    return file;
}

struct Case {
    const char* name;
    QByteArray file;
};

std::optional<QImage> decode(const QByteArray& file) {
    // No value means the decoder leaves the file to Qt; a null image means it took the file on and
    // found it damaged.
    return file.startsWith("BM") ? decodeBitmapFile(file) : decodeIconFile(file);
}

TEST(DibDecoder, GivesWhatQtsReaderGives) {
    // Offsets 54 to 56 of a bitmap are the first palette entry's blue, green and red, just past
    // the 14-byte file header and the 40-byte info header.
    const Case cases[] = {
        {"1-bit bitmap, dark colour first",
         bitmapFile({.width = 13, .height = 5, .bits = 1, .colours = 2})},
        {"1-bit bitmap, light colour first",
         edited(bitmapFile({.width = 40, .height = 3, .bits = 1, .colours = 2}),
                [](QByteArray& f) { f[54] = f[55] = f[56] = char(0xFF); })},
        {"4-bit bitmap, odd width",
         bitmapFile({.width = 7, .height = 4, .bits = 4, .colours = 16})},
        {"4-bit bitmap, short palette",
         bitmapFile({.width = 9, .height = 2, .bits = 4, .colours = 5, .coloursUsed = 5})},
        {"8-bit bitmap, width needing padding",
         bitmapFile({.width = 5, .height = 3, .bits = 8, .colours = 256})},
        {"8-bit bitmap, indices past its palette",
         bitmapFile({.width = 30, .height = 2, .bits = 8, .colours = 4, .coloursUsed = 4})},
        {"24-bit bitmap", bitmapFile({.width = 4, .height = 4, .bits = 24})},
        {"24-bit bitmap, odd width", bitmapFile({.width = 3, .height = 5, .bits = 24})},
        {"24-bit bitmap, top-down", bitmapFile({.width = 6, .height = -4, .bits = 24})},
        {"32-bit bitmap", bitmapFile({.width = 5, .height = 3, .bits = 32})},
        {"8-bit bitmap, top-down",
         bitmapFile({.width = 3, .height = -3, .bits = 8, .colours = 256})},
        {"bitmap whose pixels start inside its palette",
         edited(bitmapFile({.width = 4, .height = 2, .bits = 8, .colours = 256}),
                [](QByteArray& f) { put32(f, 10, 20); })},
        {"bitmap with bytes after its pixels",
         bitmapFile({.width = 2, .height = 2, .bits = 24}).append(16, 'x')},
        {"1-bit icon", iconFile({{.width = 16, .height = 16, .bits = 1, .colours = 2}})},
        {"4-bit icon, odd width", iconFile({{.width = 11, .height = 6, .bits = 4, .colours = 16}})},
        {"8-bit icon", iconFile({{.width = 32, .height = 32, .bits = 8, .colours = 256}})},
        {"8-bit icon, indices past its palette",
         iconFile({{.width = 20, .height = 3, .bits = 8, .colours = 8, .coloursUsed = 8}})},
        {"24-bit icon", iconFile({{.width = 5, .height = 7, .bits = 24}})},
        {"32-bit icon, partly transparent", iconFile({{.width = 9, .height = 4, .bits = 32}})},
        {"4-bit cursor", iconFile({{.width = 32, .height = 32, .bits = 4, .colours = 16}}, 2)},
        {"icon with two entries",
         iconFile({{.width = 32, .height = 32, .bits = 4, .colours = 16},
                   {.width = 16, .height = 16, .bits = 4, .colours = 16}})},
        {"icon whose directory says 256 by 256",
         iconFile({{.width = 256, .height = 256, .bits = 8, .colours = 256}})},
    };
    // Each case must decode to a real image that matches what Qt's reader makes of the same bytes,
    // as expectSameImage compares them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QImage> image = decode(c.file);
        ASSERT_TRUE(image.has_value());
        ASSERT_FALSE(image->isNull());
        expectSameImage(*image, readWithQt(c.file));
    }
}

// Damaged files of the decoded forms give a null image: no picture, never pixels from outside
// the file or left unset.
TEST(DibDecoder, DamagedFilesGiveNoImage) {
    const QByteArray skin = bitmapFile({.width = 8, .height = 4, .bits = 24});
    const QByteArray paletted = bitmapFile({.width = 8, .height = 4, .bits = 8, .colours = 256});
    const QByteArray icon = iconFile({{.width = 16, .height = 16, .bits = 4, .colours = 16}});
    const QByteArray wide = iconFile({{.width = 16, .height = 16, .bits = 32}});
    // Offset 46 is the bitmap's colour count (14 + 32), and 18 is the first icon entry's body
    // offset (6 + 12). The icon cuts count 22 bytes of header and directory, 40 of image header
    // and 64 of palette. The 32-bit icon loses its 64 mask bytes (16 rows of 4) plus one byte of
    // colour.
    const Case cases[] = {
        {"bitmap pixels cut short", skin.first(skin.size() - 1)},
        {"bitmap without pixels", skin.first(54)},
        {"bitmap palette past the end", paletted.first(54 + 100)},
        {"bitmap pixel offset past the end",
         edited(skin, [](QByteArray& f) { put32(f, 10, 4000); })},
        {"bitmap pixel offset near 4 GiB",
         edited(skin, [](QByteArray& f) { put32(f, 10, 0xFFFFFFF0); })},
        {"bitmap colour count of 256 on 4 bits past the end",
         edited(bitmapFile({.width = 2, .height = 2, .bits = 4, .colours = 16}),
                [](QByteArray& f) { put32(f, 46, 256); })},
        {"icon mask cut short", icon.first(icon.size() - 1)},
        {"icon colours cut short", icon.first(6 + 16 + 40 + 64 + 10)},
        {"icon palette past the end", icon.first(6 + 16 + 40 + 30)},
        {"icon entry offset past the end",
         edited(icon, [](QByteArray& f) { put32(f, 18, quint32(f.size())); })},
        {"icon entry offset near 4 GiB", edited(icon, [](QByteArray& f) { put32(f, 18, ~0u); })},
        {"32-bit icon pixels cut short", wide.first(wide.size() - 16 * 4 - 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QImage> image = decode(c.file);
        // The decoder claims these files, unlike the forms in the next test, yet it must produce a
        // null image for them.
        ASSERT_TRUE(image.has_value());
        EXPECT_TRUE(image->isNull());
        QString why;
        // The picture loader must refuse the same bytes and say why.
        EXPECT_FALSE(Picture::fromFile(c.file, &why));
        EXPECT_FALSE(why.isEmpty());
    }
}

// Forms the decoder does not take, and sizes past its limits, stay with Qt's reader: the
// picture is what Qt makes of them, as it always was.
TEST(DibDecoder, LeavesOtherFormsToQt) {
    const QByteArray skin = bitmapFile({.width = 4, .height = 2, .bits = 24});
    // Truncating at 62 (54 bytes of headers plus a two-entry palette) drops the plain rows. The
    // appended run-length codes are a run of four of index 1, end of line, a run of four of index
    // 0, and end of bitmap.
    const QByteArray rle8 = edited(
        bitmapFile(
            {.width = 4, .height = 2, .bits = 8, .colours = 2, .coloursUsed = 2, .compression = 1}),
        [](QByteArray& f) {
            f.truncate(62);
            f.append("\x04\x01\x00\x00\x04\x00\x00\x01", 8);
        });
    QByteArray png;
    {
        // A 4 by 4 half-transparent PNG, to be embedded in an icon below.
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(0x80FF8000);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    // A one-entry icon directory: type 1, count 1, and a 4 by 4 entry whose size is at 14 and
    // whose body offset, at 18, points just past the 22 bytes of header and directory.
    QByteArray pngIcon(22, '\0');
    put16(pngIcon, 2, 1);
    put16(pngIcon, 4, 1);
    pngIcon[6] = pngIcon[7] = 4;
    put32(pngIcon, 14, quint32(png.size()));
    put32(pngIcon, 18, 22);
    pngIcon.append(png);
    const Case cases[] = {
        {"run-length bitmap", rle8},
        {"16-bit bitmap", bitmapFile({.width = 3, .height = 2, .bits = 16})},
        {"bit-field bitmap",
         edited(bitmapFile({.width = 2, .height = 2, .bits = 32, .compression = 3}),
                [](QByteArray& f) {
                    // The 12 bytes of masks sit between the header and the pixels, which moves the
                    // pixel offset to 66; the red, green and blue masks pick bytes 1, 2 and 3 of
                    // each pixel.
                    f.insert(54, QByteArray(12, '\0'));
                    put32(f, 10, 66);
                    put32(f, 54, 0x0000FF00);
                    put32(f, 58, 0x00FF0000);
                    put32(f, 62, 0xFF000000);
                })},
        {"bitmap with a 12-byte header", edited(skin, [](QByteArray& f) { put32(f, 14, 12); })},
        {"bitmap of zero width", edited(skin, [](QByteArray& f) { put32(f, 18, 0); })},
        {"bitmap of zero height", edited(skin, [](QByteArray& f) { put32(f, 22, 0); })},
        {"bitmap wider than 16384", bitmapFile({.width = 16385, .height = 1, .bits = 24})},
        {"bitmap taller than 16384", edited(skin, [](QByteArray& f) { put32(f, 22, 0x80000000); })},
        {"bitmap of two planes", edited(skin, [](QByteArray& f) { put16(f, 26, 2); })},
        {"1-bit bitmap of three colours",
         bitmapFile({.width = 8, .height = 1, .bits = 1, .colours = 3, .coloursUsed = 3})},
        {"icon holding a PNG", pngIcon},
        {"icon of a 16-bit image", iconFile({{.width = 4, .height = 4, .bits = 16}})},
        {"icon with a 108-byte header",
         iconFile({{.width = 4, .height = 4, .bits = 24, .headerSize = 108}})},
        {"icon whose header is 0 by 0 where its directory says 256",
         edited(iconFile({{.width = 4, .height = 4, .bits = 24}}),
                [](QByteArray& f) {
                    // The directory bytes at 6 and 7 become 0, which reads as 256, while the image
                    // header's width and height, at 26 and 30, are zeroed.
                    f[6] = f[7] = 0;
                    put32(f, 26, 0);
                    put32(f, 30, 0);
                })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The decoder must decline these forms; the loader must then give a picture exactly when
        // Qt gives an image, and that picture must hold the same image.
        EXPECT_FALSE(decode(c.file).has_value());
        const QImage qt = readWithQt(c.file);
        const PicturePtr picture = Picture::fromFile(c.file);
        ASSERT_EQ(bool(picture), !qt.isNull());
        if (picture) expectSameImage(picture->image(), qt);
    }
}

}  // namespace
}  // namespace lirawen::test
