#pragma once

// The fixed sizes of the bitmap, icon and cursor files the artwork is kept in, for the program
// that reads them and the tool that writes them.
namespace lirawen::dib_format {

constexpr int FileHeaderSize = 14;  // "BM", file size, two reserved words, pixel offset
constexpr int InfoHeaderSize = 40;  // the device-independent bitmap's own header
constexpr int IconHeaderSize = 6;   // reserved, type (1 icon, 2 cursor), image count
constexpr int IconEntrySize = 16;   // one image's directory entry
constexpr int PaletteEntrySize = 4;

}  // namespace lirawen::dib_format
