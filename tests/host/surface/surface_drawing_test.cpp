/*
 * Checks Surface's drawing calls pixel by pixel. Results of drawEdge and drawFocusRect are
 * compared with character maps through Legend, where '.' marks untouched background, and
 * drawEdge's change to the rectangle it is given is checked too. drawStateText is compared with
 * the same text drawn by QPainter in the face FontResolver picks, covering access-key underlines,
 * ampersand rules, the disabled emboss, right alignment and clipping far outside the surface.
 */
#include <gtest/gtest.h>

#include <QPainter>

#include "host/surface/surface.h"
#include "host/text/font_resolver.h"
#include "support/pixel_map.h"

namespace lirawen {
namespace {

using namespace edge;
using namespace state_text;
using testing::matchesPixelMap;

constexpr OleColor Back = rgb(0x10, 0x20, 0x30);

const testing::PixelLegend Legend = [] {
    testing::PixelLegend legend = testing::edgeLegend(Back);
    // XOR with 0x00FFFFFF flips the three colour channels and keeps alpha, which is what a single
    // inversion of the background gives.
    legend['I'] = resolveRgb(Back) ^ 0x00FFFFFF;  // a focus dot: the background inverted
    return legend;
}();

// The back colour is set before resize and clear, so the cleared image shows Back everywhere,
// which the maps read as '.'.
Surface blankSurface(int width, int height) {
    Surface surface;
    surface.setBackColor(Back);
    surface.resize(width, height);
    surface.clear();
    return surface;
}

// One drawEdge call on a 12 by 8 surface: the edge and flags passed in, the rectangle expected
// afterwards, and the expected map.
struct EdgeCase {
    const char* name;
    unsigned edge;
    unsigned flags;
    QRect rectAfter;
    std::vector<std::string> pixels;
    friend void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }
};

class DrawEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(DrawEdge, DrawsTheClassicRingsAndAdjustsTheRectangle) {
    const EdgeCase& c = GetParam();
    Surface surface = blankSurface(12, 8);
    QRect rect(0, 0, 12, 8);
    surface.drawEdge(rect, c.edge, c.flags);
    EXPECT_TRUE(matchesPixelMap(surface.image(), c.pixels, Legend));
    EXPECT_EQ(rect, c.rectAfter);
}

// With BF_ADJUST the rectangle shrinks by the rings drawn: one for the mono frame (10 by 6 at 1,1)
// and two for the raised edge (8 by 4 at 2,2); without it the rectangle stays as it was. Raised
// draws the light colours top-left and the dark ones bottom-right, Sunken swaps them, and BF_MONO
// or BF_FLAT draw a single ring in one colour.
INSTANTIATE_TEST_SUITE_P(
    Surface, DrawEdge,
    ::testing::Values(EdgeCase{"DefaultFrame",
                               BDR_OUTER,
                               BF_RECT | BF_ADJUST | BF_MONO,
                               QRect(1, 1, 10, 6),
                               {"FFFFFFFFFFFF", "F..........F", "F..........F", "F..........F",
                                "F..........F", "F..........F", "F..........F", "FFFFFFFFFFFF"}},
                      EdgeCase{"Raised",
                               EDGE_RAISED,
                               BF_RECT,
                               QRect(0, 0, 12, 8),
                               {"LLLLLLLLLLLD", "LWWWWWWWWWSD", "LW........SD", "LW........SD",
                                "LW........SD", "LW........SD", "LSSSSSSSSSSD", "DDDDDDDDDDDD"}},
                      EdgeCase{"RaisedAdjusted",
                               EDGE_RAISED,
                               BF_RECT | BF_ADJUST,
                               QRect(2, 2, 8, 4),
                               {"LLLLLLLLLLLD", "LWWWWWWWWWSD", "LW........SD", "LW........SD",
                                "LW........SD", "LW........SD", "LSSSSSSSSSSD", "DDDDDDDDDDDD"}},
                      EdgeCase{"Sunken",
                               EDGE_SUNKEN,
                               BF_RECT,
                               QRect(0, 0, 12, 8),
                               {"SSSSSSSSSSSW", "SDDDDDDDDDLW", "SD........LW", "SD........LW",
                                "SD........LW", "SD........LW", "SLLLLLLLLLLW", "WWWWWWWWWWWW"}},
                      EdgeCase{"PressedDefaultFrame",
                               BDR_SUNKENOUTER,
                               BF_RECT | BF_FLAT,
                               QRect(0, 0, 12, 8),
                               {"SSSSSSSSSSSS", "S..........S", "S..........S", "S..........S",
                                "S..........S", "S..........S", "S..........S", "SSSSSSSSSSSS"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the top rings fall inside the 4 by 3 image, in rows 1 and 2, yet the rectangle is adjusted
// from its unclipped sides: left -2 + 2 = 0, top 1 + 2 = 3, and 10 - 4 = 6 each way.
TEST(DrawEdge, StaysInsideTheImageForRectanglesReachingOutside) {
    Surface surface = blankSurface(4, 3);
    QRect rect(-2, 1, 10, 10);
    surface.drawEdge(rect, EDGE_RAISED, BF_RECT | BF_ADJUST);
    EXPECT_TRUE(matchesPixelMap(surface.image(), {"....", "LLLL", "WWWW"}, Legend));
    EXPECT_EQ(rect, QRect(0, 3, 6, 6));
}

// The right side is at -2000000000 + 2000000003 = 3, exclusive, so the dark outer column lands at
// x = 2 and the inner shadow at x = 1, though the left side lies far off the image.
TEST(DrawEdge, DrawsTheLinesOfARectangleReachingInFromFarOff) {
    Surface surface = blankSurface(4, 3);
    QRect rect(-2'000'000'000, 1, 2'000'000'003, 10);
    surface.drawEdge(rect, EDGE_RAISED, BF_RECT);
    EXPECT_TRUE(matchesPixelMap(surface.image(), {"....", "LLD.", "WSD."}, Legend));
}

// Dots fall on alternate outline pixels: 4, 6 and 8 on the top row and 5, 7 and 9 on the bottom
// row at y = 7, with one dot each at x = 9 and x = 4 on the rows between. Each dot is an
// inversion, so drawing the same rectangle again restores the image.
TEST(DrawFocusRect, InvertsEveryOtherPixelOfTheOutlineAndErasesItselfWhenDrawnAgain) {
    Surface surface = blankSurface(14, 10);
    const QImage before = surface.image();
    const QRect rect(4, 4, 6, 4);  // (4, 4) to (10, 8), right and bottom exclusive
    surface.drawFocusRect(rect);
    EXPECT_TRUE(matchesPixelMap(
        surface.image(),
        {"..............", "..............", "..............", "..............", "....I.I.I.....",
         ".........I....", "....I.........", ".....I.I.I....", "..............", ".............."},
        Legend));
    surface.drawFocusRect(rect);
    EXPECT_EQ(surface.image(), before);
}

// A zero height and a negative width both count as empty and leave the image untouched.
TEST(DrawFocusRect, DrawsNothingForAnEmptyRectangle) {
    Surface surface = blankSurface(12, 8);
    const QImage before = surface.image();
    surface.drawFocusRect(QRect(4, 4, 4, 0));
    surface.drawFocusRect(QRect(4, 4, -2, 3));
    EXPECT_EQ(surface.image(), before);
}

// State text, against the same glyphs drawn plainly by QPainter in the resolved face.
class DrawStateText : public ::testing::Test {
  protected:
    // At is the top-left of the text, not its baseline; paintPlain adds the ascent to reach the
    // baseline.
    static constexpr QSize Size{60, 20};
    static constexpr QPoint At{5, 3};
    const FontDesc desc{QStringLiteral("MS Sans Serif"), 82500, 400, 0};
    const QRgb red = qRgb(255, 0, 0);

    // Draws in red on a blank surface, so only glyphs and underlines can differ from the
    // background.
    Surface surfaceWithText(const QString& text, unsigned flags) const {
        Surface surface = blankSurface(Size.width(), Size.height());
        surface.setFont(makeFont(desc));
        surface.setForeColor(rgb(255, 0, 0));
        surface.drawStateText(text, At.x(), At.y(), flags);
        return surface;
    }

    // `underline` is the pixel range [from, to) of the underlined character, relative to At.
    QImage plain(const QString& text, QRgb color, QPoint at = At, int underlineFrom = 0,
                 int underlineTo = 0) const {
        QImage image(Size, QImage::Format_RGB32);
        image.fill(resolveRgb(Back));
        paintPlain(image, text, color, at, underlineFrom, underlineTo);
        return image;
    }

    // Text antialiasing is off, so the reference holds only the text colour and the background;
    // the underline is one pixel high, one row below the baseline, which is where drawStateText
    // must put it for the images to match.
    void paintPlain(QImage& image, const QString& text, QRgb color, QPoint at,
                    int underlineFrom = 0, int underlineTo = 0) const {
        const QFont face = FontResolver::shared().face(desc);
        const int ascent = QFontMetrics(face).ascent();
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(face);
        painter.setPen(QColor::fromRgb(color));
        painter.drawText(at + QPoint(0, ascent), text);
        if (underlineTo > underlineFrom)
            painter.fillRect(at.x() + underlineFrom, at.y() + ascent + 1,
                             underlineTo - underlineFrom, 1, QColor::fromRgb(color));
    }

    // Widths come from the same shared resolver and description as the surface's font, so
    // underline ranges and shifts are in the surface's own pixels.
    int width(const QString& text) const { return FontResolver::shared().captionWidth(desc, text); }
};

TEST_F(DrawStateText, DrawsOnlyTheGlyphsInTheForegroundColour) {
    EXPECT_EQ(surfaceWithText(QStringLiteral("Roma 1"), DST_PREFIXTEXT).image(),
              plain(QStringLiteral("Roma 1"), red));
}

// The ampersand is not drawn, so Roma is drawn and the underline spans the character after it: R
// for &Roma, and for Ro&ma the m, starting at the width of Ro.
TEST_F(DrawStateText, UnderlinesTheCharacterAfterAnAmpersand) {
    EXPECT_EQ(surfaceWithText(QStringLiteral("&Roma"), DST_PREFIXTEXT).image(),
              plain(QStringLiteral("Roma"), red, At, 0, width(QStringLiteral("R"))));
    const int ro = width(QStringLiteral("Ro"));
    EXPECT_EQ(surfaceWithText(QStringLiteral("Ro&ma"), DST_PREFIXTEXT).image(),
              plain(QStringLiteral("Roma"), red, At, ro, ro + width(QStringLiteral("m"))));
}

// A doubled ampersand draws one ampersand, and a trailing one, with nothing after it to underline,
// is dropped.
TEST_F(DrawStateText, DrawsADoubledAmpersandOnceAndDropsATrailingOne) {
    EXPECT_EQ(surfaceWithText(QStringLiteral("A&&B"), DST_PREFIXTEXT).image(),
              plain(QStringLiteral("A&B"), red));
    EXPECT_EQ(surfaceWithText(QStringLiteral("AB&"), DST_PREFIXTEXT).image(),
              plain(QStringLiteral("AB"), red));
}

// The highlight copy, shifted by (1, 1), is painted first and the shadow copy at At goes on top,
// so the shadow wins where they overlap; painting them the other way round would give different
// pixels.
TEST_F(DrawStateText, EmbossesDisabledTextInHighlightBelowRightAndShadowOnTop) {
    QImage expected =
        plain(QStringLiteral("Roma"), systemRgb(ColorButtonHighlight), At + QPoint(1, 1));
    paintPlain(expected, QStringLiteral("Roma"), systemRgb(ColorButtonShadow), At);
    EXPECT_EQ(surfaceWithText(QStringLiteral("Roma"), DST_PREFIXTEXT | DSS_DISABLED).image(),
              expected);
}

TEST_F(DrawStateText, RightJustifiesWithinTheMeasuredExtent) {
    // Without prefixes the glyphs fill the extent, so nothing moves.
    EXPECT_EQ(surfaceWithText(QStringLiteral("Roma"), DST_PREFIXTEXT | DSS_RIGHT).image(),
              plain(QStringLiteral("Roma"), red));
    // The stored "&" is part of the extent, so the glyphs move right by its width.
    const int amp = width(QStringLiteral("&"));
    // The underline range is relative to the shifted origin, so it still starts at 0 and spans the
    // width of R.
    EXPECT_EQ(surfaceWithText(QStringLiteral("&Roma"), DST_PREFIXTEXT | DSS_RIGHT).image(),
              plain(QStringLiteral("Roma"), red, At + QPoint(amp, 0), 0, width("R")));
}

// Origins at the int limits, one with the disabled emboss's one-pixel shift and one with right
// alignment, must draw nothing and leave the image as it was.
TEST_F(DrawStateText, ClipsTextFarOutsideTheSurface) {
    Surface surface = blankSurface(Size.width(), Size.height());
    const QImage before = surface.image();
    surface.setFont(makeFont(desc));
    surface.drawStateText(QStringLiteral("Roma"), std::numeric_limits<int>::max(), 0,
                          DST_PREFIXTEXT | DSS_DISABLED);
    surface.drawStateText(QStringLiteral("Roma"), 0, std::numeric_limits<int>::min(),
                          DST_PREFIXTEXT | DSS_RIGHT);
    EXPECT_EQ(surface.image(), before);
}

}  // namespace
}  // namespace lirawen
