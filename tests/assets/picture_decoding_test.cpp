/*
 * Loads every picture asset through Picture::fromFile and checks its type and size. It also checks
 * that the program's own bitmap and icon decoders give the same image as Qt's readers. It
 * spot-checks pixels of one skin against the raw file, and the hand cursor's hot spot and mask.
 * The asset helpers come from asset_files.h and the Qt comparison from the test support header.
 */
#include <gtest/gtest.h>

#include "asset_files.h"
#include "host/core/dib_decoder.h"
#include "host/core/picture.h"
#include "support/qt_image_reader.h"

namespace lirawen::test {
namespace {

// Every asset is one the program can load as a picture, at its own size.
TEST(AssetPictures, DecodeAtTheirSizes) {
    const struct {
        const char* path;
        Picture::Type type;
        QSize size;
    } cases[] = {
        {"skins/chapter-normal.bmp", Picture::Type::Bitmap, {36, 22}},
        {"skins/chapter-hover.bmp", Picture::Type::Bitmap, {36, 22}},
        {"skins/book-normal.bmp", Picture::Type::Bitmap, {79, 49}},
        {"skins/book-hover.bmp", Picture::Type::Bitmap, {79, 49}},
        {"skins/scroll-left-normal.bmp", Picture::Type::Bitmap, {52, 54}},
        {"skins/scroll-left-hover.bmp", Picture::Type::Bitmap, {52, 54}},
        {"skins/scroll-right-normal.bmp", Picture::Type::Bitmap, {52, 54}},
        {"skins/scroll-right-hover.bmp", Picture::Type::Bitmap, {52, 54}},
        {"skins/question-normal.bmp", Picture::Type::Bitmap, {94, 54}},
        {"skins/question-hover.bmp", Picture::Type::Bitmap, {94, 54}},
        {"cursors/hand.cur", Picture::Type::Cursor, {32, 32}},
        {"icons/main.ico", Picture::Type::Icon, {32, 32}},
        {"icons/guidance.ico", Picture::Type::Icon, {32, 32}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        QString error;
        // fromFile fills error when it fails; the assert stops the case there because a null
        // picture cannot be dereferenced below.
        const PicturePtr picture = Picture::fromFile(readAsset(QLatin1String(c.path)), &error);
        ASSERT_TRUE(picture) << error.toStdString();
        EXPECT_EQ(picture->type(), c.type);
        EXPECT_EQ(picture->image().size(), c.size);
    }
}

// The program decodes every asset itself, to the very image Qt's readers make of it.
TEST(AssetPictures, DecodeWithoutQtsReadersToTheSameImage) {
    for (const char* path :
         {"skins/chapter-normal.bmp", "skins/chapter-hover.bmp", "skins/book-normal.bmp",
          "skins/book-hover.bmp", "skins/scroll-left-normal.bmp", "skins/scroll-left-hover.bmp",
          "skins/scroll-right-normal.bmp", "skins/scroll-right-hover.bmp",
          "skins/question-normal.bmp", "skins/question-hover.bmp", "cursors/hand.cur",
          "icons/main.ico", "icons/guidance.ico"}) {
        SCOPED_TRACE(path);
        const QByteArray file = readAsset(QLatin1String(path));
        // Files opening with the "BM" signature go to the bitmap decoder; the rest, the .cur file
        // and the .ico files, go to decodeIconFile, which this test expects to accept cursors as
        // well.
        const std::optional<QImage> image =
            file.startsWith("BM") ? decodeBitmapFile(file) : decodeIconFile(file);
        ASSERT_TRUE(image.has_value());
        testing::expectSameImage(*image, testing::readWithQt(file));
    }
}

TEST(AssetPictures, DecodedSkinShowsTheFileSPixels) {
    const QByteArray file = readAsset(QStringLiteral("skins/book-hover.bmp"));
    const PicturePtr picture = Picture::fromFile(file);
    ASSERT_TRUE(picture);
    const Bitmap bitmap = readBitmap24(file);
    // (0, 0) and (78, 48) are the opposite corners of the 79 x 49 skin; (39, 24) is its centre,
    // and (10, 40) is one more inner point.
    for (auto [x, y] : {std::pair{0, 0}, {78, 48}, {39, 24}, {10, 40}}) {
        // ORing in full alpha leaves only the colour channels of the decoded pixel to match the
        // pixel read straight from the file.
        EXPECT_EQ(picture->image().pixel(x, y) | 0xFF000000, bitmap.at(x, y)) << x << ", " << y;
    }
}

TEST(AssetPictures, HandCursorClicksAtTheFingertip) {
    const PicturePtr hand = Picture::fromFile(readAsset(QStringLiteral("cursors/hand.cur")));
    ASSERT_TRUE(hand);
    // The hot spot must also be opaque and the corner (0, 0) transparent, so the cursor's mask is
    // applied and not only its colours.
    EXPECT_EQ(hand->hotSpot(), QPoint(12, 2));
    EXPECT_EQ(qAlpha(hand->image().pixel(12, 2)), 255);
    EXPECT_EQ(qAlpha(hand->image().pixel(0, 0)), 0);
}

}  // namespace
}  // namespace lirawen::test
