/*
 * Builds shared, read-only Pictures from the bytes of bitmap, icon and cursor files. fromFile
 * tells the kind by the "BM" prefix or the icon header, and decodes with the in-house decoder,
 * turning to Qt's reader only when that decoder declines the form. A null image from either ends
 * in a null pointer and an error text. Each Picture keeps the file bytes beside the decoded image,
 * a cursor also keeps its hot spot, and solidRegion caches the last region it built.
 */
#include "host/core/picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include "host/core/dib_decoder.h"
#include "host/core/dib_format.h"
#include "host/core/units.h"

namespace lirawen {

namespace {

using dib_format::IconEntrySize;
using dib_format::IconHeaderSize;

// Icon and cursor files share one header: reserved 0, type (1 icon, 2 cursor), image count,
// then 16-byte directory entries; a cursor entry keeps the hot spot where an icon keeps its
// planes and bit count.

Picture::Type iconFileType(const QByteArray& file) {
    // The header and one directory entry must be present, the reserved word must be 0 and the
    // image count above 0; anything else is neither kind.
    if (file.size() < IconHeaderSize + IconEntrySize) return Picture::Type::Empty;
    const auto* p = reinterpret_cast<const uchar*>(file.constData());
    if (qFromLittleEndian<quint16>(p) != 0) return Picture::Type::Empty;
    const auto type = qFromLittleEndian<quint16>(p + 2);
    if (qFromLittleEndian<quint16>(p + 4) == 0) return Picture::Type::Empty;
    if (type == 1) return Picture::Type::Icon;
    if (type == 2) return Picture::Type::Cursor;
    return Picture::Type::Empty;
}

QImage readWithQt(const QByteArray& file, const char* format) {
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(false);
    return reader.read();
}

// Qt's reader takes cursors as icons; it only has to be told the type it expects.
QImage readIconWithQt(const QByteArray& file) {
    QByteArray asIcon = file;
    // Byte 2 is the low byte of the type word; the change is made on a copy, so the stored file
    // stays a cursor.
    asIcon[2] = 1;
    return readWithQt(asIcon, "ICO");
}

}  // namespace

Picture::Picture(Type type, QByteArray file, QImage image, QPoint hotSpot)
    : type_(type), file_(std::move(file)), image_(std::move(image)), hotSpot_(hotSpot) {}

PicturePtr Picture::makeEmpty() {
    return std::make_shared<const Picture>(Type::Empty, QByteArray(), QImage(), QPoint());
}

PicturePtr Picture::fromFile(const QByteArray& file, QString* error) {
    auto fail = [&](const char* why) -> PicturePtr {
        if (error) *error = QString::fromLatin1(why);
        return nullptr;
    };
    if (file.startsWith("BM")) {
        std::optional<QImage> decoded = decodeBitmapFile(file);
        // A null image from the decoder marks a damaged file and is not retried with Qt; it fails
        // on the next line.
        QImage image = decoded ? std::move(*decoded) : readWithQt(file, "BMP");
        if (image.isNull()) return fail("the bitmap file cannot be decoded");
        return std::make_shared<const Picture>(Type::Bitmap, file, std::move(image), QPoint());
    }
    const Type type = iconFileType(file);
    if (type == Type::Empty) return fail("not a bitmap, icon or cursor file");
    std::optional<QImage> decoded = decodeIconFile(file);
    QImage image = decoded ? std::move(*decoded) : readIconWithQt(file);
    if (image.isNull()) return fail("the icon or cursor file cannot be decoded");
    QPoint hotSpot;
    if (type == Type::Cursor) {
        const auto* entry = reinterpret_cast<const uchar*>(file.constData()) + IconHeaderSize;
        // A cursor's first entry keeps the hot spot's x at byte 4 and its y at byte 6.
        hotSpot =
            QPoint(qFromLittleEndian<quint16>(entry + 4), qFromLittleEndian<quint16>(entry + 6));
    }
    return std::make_shared<const Picture>(type, file, std::move(image), hotSpot);
}

int Picture::widthHiMetric() const {
    return hiMetricFromPixels(image_.width());
}
int Picture::heightHiMetric() const {
    return hiMetricFromPixels(image_.height());
}

const QRegion& Picture::solidRegion(QRgb key) const {
    // The alpha byte is dropped, so only red, green and blue decide what matches the key.
    key &= 0xFFFFFF;
    // Only one key is cached at a time: asking with another key rebuilds the region and replaces
    // the cached one.
    if (solid_ && solid_->first == key) return solid_->second;
    // Rows of 32-bit colours are read as they lie; other formats pixel by pixel, as QImage
    // gives their colours.
    const bool direct =
        image_.format() == QImage::Format_RGB32 || image_.format() == QImage::Format_ARGB32;
    QRegion region;
    for (int y = 0; y < image_.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        const auto solid = [&](int x) {
            return ((direct ? line[x] : image_.pixel(x, y)) & 0xFFFFFF) != key;
        };
        for (int x = 0; x < image_.width();) {
            if (!solid(x)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < image_.width() && solid(x)) ++x;
            // Each run of non-key pixels becomes one rectangle a pixel high: with key K, a row K S
            // S K S gives (1, y, 2, 1) and (4, y, 1, 1).
            region += QRect(start, y, x - start, 1);
        }
    }
    solid_.emplace(key, std::move(region));
    return solid_->second;
}

}  // namespace lirawen
