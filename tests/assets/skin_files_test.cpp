/*
 * Reads each skin bitmap and checks its header fields against the layout of an uncompressed 24-bit
 * BMP with a 40-byte info header. It also checks that no pixel equals the pure blue used as the
 * buttons' transparent colour. The Skins table gives each file's expected width, height and total
 * byte count.
 */
#include <gtest/gtest.h>

#include "asset_files.h"

namespace lirawen::test {
namespace {

struct SkinFile {
    const char* path;
    int width, height, bytes;
};

// The byte counts follow from rows padded to four bytes. For example, 36 pixels x 3 = 108 bytes
// per row x 22 rows = 2376, plus the 54-byte header makes 2430. Likewise, 79 x 3 = 237 is padded
// to 240, and 240 x 49 + 54 = 11814.
constexpr SkinFile Skins[] = {
    {"skins/chapter-normal.bmp", 36, 22, 2430},      {"skins/chapter-hover.bmp", 36, 22, 2430},
    {"skins/book-normal.bmp", 79, 49, 11814},        {"skins/book-hover.bmp", 79, 49, 11814},
    {"skins/scroll-left-normal.bmp", 52, 54, 8478},  {"skins/scroll-left-hover.bmp", 52, 54, 8478},
    {"skins/scroll-right-normal.bmp", 52, 54, 8478}, {"skins/scroll-right-hover.bmp", 52, 54, 8478},
    {"skins/question-normal.bmp", 94, 54, 15390},    {"skins/question-hover.bmp", 94, 54, 15390},
};

// Uncompressed 24-bit, one plane, no palette, bottom-up (positive height), pixels at byte 54.
TEST(SkinFiles, AreCompleteUncompressed24BitBitmapsOfTheirSize) {
    for (const SkinFile& skin : Skins) {
        SCOPED_TRACE(skin.path);
        const QByteArray file = readAsset(QString::fromLatin1(skin.path));
        // Asserting the size first keeps the fixed-offset header reads below inside the file.
        ASSERT_EQ(file.size(), skin.bytes);
        EXPECT_TRUE(file.startsWith("BM"));
        EXPECT_EQ(u32At(file, 2), std::uint32_t(skin.bytes));
        EXPECT_EQ(u32At(file, 6), 0u);
        EXPECT_EQ(u32At(file, 10), 54u);
        // 40 is the size of the info header; together with the 14-byte file header it gives the
        // pixel offset of 54 checked at byte 10.
        EXPECT_EQ(u32At(file, 14), 40u);
        EXPECT_EQ(u32At(file, 18), std::uint32_t(skin.width));
        EXPECT_EQ(u32At(file, 22), std::uint32_t(skin.height));
        EXPECT_EQ(u16At(file, 26), 1);
        EXPECT_EQ(u16At(file, 28), 24);
        // Byte 30 holds the compression field, where 0 means plain uncompressed pixels.
        EXPECT_EQ(u32At(file, 30), 0u);
        EXPECT_EQ(u32At(file, 46), 0u) << "palette colours used";
    }
}

// Pure blue is every button's transparent colour: one such pixel would make a hole.
TEST(SkinFiles, HoldNoPureBluePixel) {
    for (const SkinFile& skin : Skins) {
        SCOPED_TRACE(skin.path);
        const QByteArray file = readAsset(QString::fromLatin1(skin.path));
        ASSERT_EQ(file.size(), skin.bytes);
        const Bitmap bitmap = readBitmap24(file);
        EXPECT_EQ(std::count(bitmap.pixels.begin(), bitmap.pixels.end(), qRgb(0, 0, 255)), 0);
    }
}

}  // namespace
}  // namespace lirawen::test
