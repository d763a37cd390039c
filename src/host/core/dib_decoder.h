#pragma once

// The program's artwork is stored as uncompressed device-independent bitmaps: bitmap files for
// the skins, icon and cursor files for the window icons and the hand. Decoding them here, rather
// than through QImageReader, saves its format probing and keeps Qt's icon plugin out of the
// process. Each decoder gives the very image Qt's reader gives for the same bytes (format, size,
// pixels), so that the two are interchangeable.
//
// The result has three meanings:
// - std::nullopt: a form left to Qt's reader (compressed, bit fields, other header sizes, PNG
//   entries, sizes past the limits below, ...);
// - a null QImage: a damaged file of a handled form (its palette or pixels run past the end);
// - otherwise the decoded image.
#include <QByteArrayView>
#include <QImage>
#include <optional>

namespace lirawen {

// Sides past this are left to Qt's reader, which applies its own limits.
inline constexpr int DibMaxSide = 16384;

// A complete bitmap file ("BM"): a 40-byte info header, 1, 4, 8, 24 or 32 bits a pixel.
std::optional<QImage> decodeBitmapFile(QByteArrayView file);

// The first image of an icon or cursor file, with its transparency mask applied.
std::optional<QImage> decodeIconFile(QByteArrayView file);

}  // namespace lirawen
