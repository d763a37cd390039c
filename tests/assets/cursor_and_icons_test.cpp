/*
 * Checks the hand cursor and the two icons through the asset readers, pinning each file's length,
 * header fields, directory-to-image consistency and sampled pixels. Each test first asserts the
 * file length, which also keeps the readers' offsets within the data. The theme PNGs are compared
 * with the main icon enlarged pixel for pixel. Byte counts close exactly: header, directory
 * entries and image sizes add up to the file length.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "asset_files.h"

namespace lirawen::test {
namespace {

// The directory entry and the image's own header agree on size, depth and place; the file
// ends where its last image does.
void expectConsistent(const QByteArray& file, const IconEntry& e, int bits) {
    EXPECT_EQ(e.bits, bits);
    // An icon image's info header gives twice the real height because the mask rows follow the
    // colour rows.
    EXPECT_EQ(e.headerHeight, 2 * e.height) << "colour rows and mask rows";
    EXPECT_EQ(e.palette.size(), std::size_t(1) << bits);
    const int colourRow = (e.width * bits + 31) / 32 * 4, maskRow = (e.width + 31) / 32 * 4;
    // An image is a 40-byte info header, four bytes per palette colour and, per row, colour plus
    // mask bytes; the 32x32 4-bit hand is 40 + 64 + 32*(16+4) = 744 bytes.
    EXPECT_EQ(e.bytes, 40 + 4 * (1 << bits) + e.height * (colourRow + maskRow));
    EXPECT_LE(e.offset + e.bytes, file.size());
}

TEST(HandCursor, IsOneFourBitImageWithItsHotSpotAtTheFingertip) {
    const QByteArray file = readAsset(QStringLiteral("cursors/hand.cur"));
    ASSERT_EQ(file.size(), 766);
    const IconFile cursor = readIconFile(file);
    EXPECT_EQ(u16At(file, 0), 0);
    // Type 2 marks a cursor file; the icon tests below expect 1.
    EXPECT_EQ(cursor.type, 2);
    ASSERT_EQ(cursor.entries.size(), 1u);
    const IconEntry& hand = cursor.entries[0];
    EXPECT_EQ(hand.width, 32);
    EXPECT_EQ(hand.height, 32);
    EXPECT_EQ(hand.colourCount, 16);
    // In a cursor entry these two fields hold the hot spot, here x 12 and y 2.
    EXPECT_EQ(hand.planesOrHotX, 12);
    EXPECT_EQ(hand.bitsOrHotY, 2);
    // 22 is the 6-byte header plus one 16-byte directory entry, and 22 + 744 = 766, the file size.
    EXPECT_EQ(hand.offset, 22);
    expectConsistent(file, hand, 4);
    EXPECT_EQ(hand.offset + hand.bytes, file.size());
    EXPECT_TRUE(hand.opaque(12, 2)) << "the click point is on the finger";
}

TEST(HandCursor, IsABlackAndWhiteHandWithinColumns7To23AndRows2To23) {
    const QByteArray file = readAsset(QStringLiteral("cursors/hand.cur"));
    ASSERT_EQ(file.size(), 766);
    const IconEntry hand = readIconFile(file).entries.at(0);
    int left = 32, right = -1, top = 32, bottom = -1, white = 0, black = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (!hand.opaque(x, y)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            white += hand.at(x, y) == qRgb(255, 255, 255);
            black += hand.at(x, y) == qRgb(0, 0, 0);
        }
    }
    EXPECT_EQ(left, 7);
    EXPECT_EQ(right, 23);
    EXPECT_EQ(top, 2);
    EXPECT_EQ(bottom, 23);
    // 1024 is the 32x32 pixel count, so every opaque pixel must be exactly black or white.
    EXPECT_EQ(white + black, 1024 - hand.transparentCount()) << "only black and white";
    EXPECT_GT(white, black);
    // Every white pixel is enclosed: its four neighbours are opaque.
    for (int y = 1; y < 31; ++y) {
        for (int x = 1; x < 31; ++x) {
            if (hand.opaque(x, y) && hand.at(x, y) == qRgb(255, 255, 255)) {
                EXPECT_TRUE(hand.opaque(x - 1, y) && hand.opaque(x + 1, y) &&
                            hand.opaque(x, y - 1) && hand.opaque(x, y + 1))
                    << "outline open at " << x << ", " << y;
            }
        }
    }
}

TEST(MainWindowIcon, IsOne256ColourImageWithNineTransparentPixels) {
    const QByteArray file = readAsset(QStringLiteral("icons/main.ico"));
    ASSERT_EQ(file.size(), 2238);
    const IconFile icon = readIconFile(file);
    EXPECT_EQ(icon.type, 1);
    ASSERT_EQ(icon.entries.size(), 1u);
    const IconEntry& page = icon.entries[0];
    EXPECT_EQ(page.width, 32);
    EXPECT_EQ(page.height, 32);
    EXPECT_EQ(page.colourCount, 0) << "256 colours are written as 0";
    EXPECT_EQ(page.planesOrHotX, 1);
    EXPECT_EQ(page.bitsOrHotY, 8);
    // The 8-bit image is 40 + 1024 + 32*(32+4) = 2216 bytes, and 22 + 2216 = 2238, the file size.
    expectConsistent(file, page, 8);
    EXPECT_EQ(page.offset + page.bytes, file.size());
    EXPECT_EQ(page.transparentCount(), 9);
    EXPECT_EQ(page.at(16, 0), qRgb(255, 255, 255)) << "white top row";
    EXPECT_EQ(page.at(16, 31), qRgb(255, 255, 255)) << "white bottom row";
    EXPECT_EQ(page.at(16, 4), qRgb(0, 96, 192)) << "the blue band";
}

// The desktop's icons are the same page, enlarged pixel for pixel.
TEST(MainWindowIcon, ThemeIconsShowTheSamePage) {
    const QByteArray file = readAsset(QStringLiteral("icons/main.ico"));
    ASSERT_EQ(file.size(), 2238);
    const IconEntry page = readIconFile(file).entries.at(0);
    for (int size : {32, 64, 128}) {
        SCOPED_TRACE(size);
        const QImage png = QImage::fromData(
            readAsset(QStringLiteral("icons/hicolor/%1x%1/lirawen.png").arg(size)), "PNG");
        ASSERT_EQ(png.size(), QSize(size, size));
        // Each theme size is a whole multiple of 32, so x / scale picks the icon pixel a PNG pixel
        // enlarges: at 64, pixels 0 and 1 both map to 0.
        const int scale = size / 32;
        int wrong = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb want = page.at(x / scale, y / scale);
                const QRgb got = png.pixel(x, y);
                // A transparent icon pixel needs only zero alpha in the PNG; an opaque one must
                // match its icon colour at full alpha.
                wrong += qAlpha(want) == 0 ? qAlpha(got) != 0 : got != (want | 0xFF000000);
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(GuidanceWindowIcon, IsAGreenDiscWithTransparentCornersInTwoSixteenColourSizes) {
    const QByteArray file = readAsset(QStringLiteral("icons/guidance.ico"));
    ASSERT_EQ(file.size(), 1078);
    const IconFile icon = readIconFile(file);
    EXPECT_EQ(icon.type, 1);
    ASSERT_EQ(icon.entries.size(), 2u);
    // The first image starts after the 6-byte header and two 16-byte entries, at 38; each next one
    // starts where the previous ends, so the 16-pixel image begins at 38 + 744 = 782.
    int expectedOffset = 6 + 16 * 2;
    for (std::size_t i = 0; i < 2; ++i) {
        const IconEntry& e = icon.entries[i];
        const int size = i == 0 ? 32 : 16;
        SCOPED_TRACE(size);
        EXPECT_EQ(e.width, size);
        EXPECT_EQ(e.height, size);
        EXPECT_EQ(e.colourCount, 16);
        EXPECT_EQ(e.planesOrHotX, 1);
        EXPECT_EQ(e.bitsOrHotY, 4);
        EXPECT_EQ(e.offset, expectedOffset);
        expectConsistent(file, e, 4);
        expectedOffset += e.bytes;
        const int last = size - 1;
        for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
            EXPECT_FALSE(e.opaque(x, y)) << "corner " << x << ", " << y;
        }
        int green = 0, black = 0, white = 0;
        for (QRgb p : e.pixels) {
            green += p == qRgb(0, 128, 0);
            black += p == qRgb(0, 0, 0);
            white += p == qRgb(255, 255, 255);
        }
        EXPECT_EQ(green + black + white, size * size - e.transparentCount());
        EXPECT_GT(green, white);
        EXPECT_GT(white, 0) << "the question mark";
        EXPECT_EQ(e.at(size / 2, 0), qRgb(0, 0, 0)) << "the outline";
    }
    // The 16-pixel image is 40 + 64 + 16*(8+4) = 296 bytes, so the images end at 782 + 296 = 1078,
    // the file size.
    EXPECT_EQ(expectedOffset, file.size());
}

}  // namespace
}  // namespace lirawen::test
