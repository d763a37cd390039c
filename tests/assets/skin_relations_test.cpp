/*
 * Checks pixel by pixel how each normal skin follows from its hover skin. The chapter skin is at
 * three quarters, and the book skin is darkened inside an unchanged frame. The scroll skins are
 * darkened only on a disc inside a shared frame, the left scroll mirrors the right, and the
 * question skin is 32 lower per channel. expectPixels drives every check by applying a rule to
 * each source pixel and counting the pixels of the actual skin that differ.
 */
#include <gtest/gtest.h>

#include <functional>

#include "asset_files.h"

namespace lirawen::test {
namespace {

Bitmap skin(const char* name) {
    const QByteArray file = readAsset(QStringLiteral("skins/%1.bmp").arg(QLatin1String(name)));
    // A file of 54 bytes or less holds no pixels and gives an empty Bitmap, which then fails the
    // positive-width assertion in expectPixels.
    return file.size() > 54 ? readBitmap24(file) : Bitmap{};
}

QRgb perChannel(QRgb c, const std::function<int(int)>& f) {
    return qRgb(f(qRed(c)), f(qGreen(c)), f(qBlue(c)));
}

QRgb threeQuarters(QRgb c) {
    // Integer division truncates: 255 becomes 765 / 4 = 191, and 1 becomes 3 / 4 = 0.
    return perChannel(c, [](int v) { return v * 3 / 4; });
}

// Compares every pixel of `actual` with what `expected` makes of the same pixel of `source`;
// reports the number of differing pixels and the first of them.
void expectPixels(const Bitmap& actual, const Bitmap& source,
                  const std::function<QRgb(int x, int y, QRgb)>& expected) {
    ASSERT_EQ(actual.width, source.width);
    ASSERT_EQ(actual.height, source.height);
    ASSERT_GT(actual.width, 0);
    int wrong = 0;
    QString first;
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            const QRgb want = expected(x, y, source.at(x, y));
            if (actual.at(x, y) == want) continue;
            // Only the first mismatch is described, so a skin that is badly wrong reports one
            // readable pixel and a count instead of thousands of failures.
            if (wrong++ == 0) {
                first = QStringLiteral("(%1, %2): %3 instead of %4")
                            .arg(x)
                            .arg(y)
                            .arg(actual.at(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                            .arg(want & 0xFFFFFF, 6, 16, QLatin1Char('0'));
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "first: " << first.toStdString();
}

TEST(SkinRelations, NormalChapterSkinIsTheHoverAtThreeQuarters) {
    expectPixels(skin("chapter-normal"), skin("chapter-hover"),
                 [](int, int, QRgb c) { return threeQuarters(c); });
}

TEST(SkinRelations, NormalBookSkinDarkensThePhotographInsideUnchangedFrameLines) {
    const Bitmap hover = skin("book-hover");
    const int right = hover.width - 1, bottom = hover.height - 1;
    const QRgb white = qRgb(255, 255, 255), shadow = qRgb(172, 168, 153);
    // The top row and left column are white and the rest of the frame is shadow; y == 0 is tested
    // first, so the top-right corner is white and the bottom-right corner is shadow.
    const auto frameColour = [&](int x, int y) {
        if (y == 0 || x == 0) return white;
        return shadow;
    };
    // The first pass checks that the hover skin itself carries this frame, so the second pass can
    // demand the same frame from the normal skin.
    expectPixels(hover, hover, [&](int x, int y, QRgb c) {
        const bool frame = x == 0 || y == 0 || x == right || y == bottom;
        return frame ? frameColour(x, y) : c;
    });
    expectPixels(skin("book-normal"), hover, [&](int x, int y, QRgb c) {
        const bool frame = x == 0 || y == 0 || x == right || y == bottom;
        return frame ? frameColour(x, y) : threeQuarters(c);
    });
}

// The outer frame of both scroll skins: top row and right column white, their far ends olive.
QRgb scrollFrame(int x, int y, QRgb inside) {
    const QRgb white = qRgb(255, 255, 255), olive = qRgb(113, 111, 100);
    // Corners (0, 0) and (51, 53) are olive, although the first lies on the white top row and the
    // second on the white right column; (51, 0) stays white. The fixed 51 and 53 fit only the 52 x
    // 54 scroll skins.
    if ((x == 0 && y == 0) || (x == 51 && y == 53)) return olive;
    if (y == 0 || x == 51) return white;
    if (x == 0 || y == 53) return olive;
    return inside;
}

// Only the 43-pixel disc (pixel centres within 21.5 of the disc's centre pixel) darkens.
TEST(SkinRelations, NormalScrollSkinsDarkenOnlyTheDisc) {
    const struct {
        const char* name;
        int centreX;
    } cases[] = {{"scroll-right", 26}, {"scroll-left", 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bitmap hover = skin((std::string(c.name) + "-hover").c_str());
        const Bitmap normal = skin((std::string(c.name) + "-normal").c_str());
        int discPixels = 0;
        expectPixels(normal, hover, [&](int x, int y, QRgb colour) {
            const int dx = x - c.centreX, dy = y - 26;
            // 21.5 squared is 462.25. On the right skin, (26, 5) has dy = -21 and 441 ≤ 462.25, so
            // it darkens; (26, 4) has dy = -22 and 484, so it keeps its colour.
            const bool disc = dx * dx + dy * dy <= 21.5 * 21.5;
            // The bool adds 0 or 1, and expectPixels calls the rule once for every pixel whether
            // or not that pixel matches, so the count is the disc's area.
            discPixels += disc;
            return scrollFrame(x, y, disc ? threeQuarters(colour) : colour);
        });
        EXPECT_EQ(discPixels, 1457) << "pixels of a 43-pixel disc";
        // Row 9 is 17 above the disc's centre row, inside the disc, so this pixel shows the disc's
        // colour in the hover skin.
        const QRgb aboveArrow = hover.at(c.centreX, 9);
        EXPECT_GT(qRed(aboveArrow), qBlue(aboveArrow) + 100) << "the disc is yellow";
    }
}

TEST(SkinRelations, LeftScrollSkinMirrorsTheRightInsideTheSameFrame) {
    for (const char* look : {"normal", "hover"}) {
        SCOPED_TRACE(look);
        const Bitmap right = skin((std::string("scroll-right-") + look).c_str());
        expectPixels(skin((std::string("scroll-left-") + look).c_str()), right,
                     [&](int x, int y, QRgb) {
                         // Inside the frame, each left pixel must equal the right skin's pixel at
                         // the mirrored column width - 1 - x. The frame itself is not mirrored:
                         // both skins keep the white top row and the white right column.
                         return scrollFrame(x, y, right.at(right.width - 1 - x, y));
                     });
    }
}

TEST(SkinRelations, NormalQuestionSkinIsTheHoverWithEveryChannel32Lower) {
    const Bitmap hover = skin("question-hover");
    expectPixels(skin("question-normal"), hover, [](int, int, QRgb c) {
        // The lowered channel is clamped at 0, so a channel of 20 becomes 0, not -12.
        return perChannel(c, [](int v) { return std::max(0, v - 32); });
    });
    ASSERT_EQ(hover.width, 94);
    const Bitmap normal = skin("question-normal");
    EXPECT_EQ(hover.at(0, 0), qRgb(255, 255, 255));
    // The white corner lowered by 32 in each channel gives 223.
    EXPECT_EQ(normal.at(0, 0), qRgb(223, 223, 223));
    EXPECT_EQ(hover.at(93, 53), qRgb(113, 111, 100));
    EXPECT_EQ(hover.at(92, 52), qRgb(172, 168, 153));
}

}  // namespace
}  // namespace lirawen::test
