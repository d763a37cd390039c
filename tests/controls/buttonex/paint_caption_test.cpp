/*
 * Checks where and in which colour ButtonEx draws its caption on a flat standard-look button. A
 * test asks for a state through paint(), then compares the set of pixels in the caption colour
 * with captionPixels, which is the ink of FontResolver's caption runs placed at an expected
 * top-left corner and clipped to the face. The caption is centred with integer halving, moved one
 * pixel right and down when pressed, and then shifted by the caption offsets. The expected corners
 * in the tables hold for the classic face; with a substitute font they are worked out again from
 * the measured ink. Further suites cover the caption colour against the hover history, a toggle
 * latched by Value, and embossed disabled captions.
 */
#include <gtest/gtest.h>

#include "paint_fixture.h"

namespace lirawen {

using enum ButtonState;
namespace {

using testing::captionPixels;
using testing::Fore;
using testing::Highlight;
using testing::PaintedButton;
using testing::pixelsIn;

// The chapter buttons' font.
const FontDesc ChapterFont{QStringLiteral("MS Sans Serif"), 82500, 700, 0};

// PaintedButton's default size; the expected corners centre on its halves, 18 and 11.
const QSize Face{36, 22};

// A flat standard-look button, so that only the caption (and a pressed edge) is drawn.
struct CaptionedButton : PaintedButton {
    explicit CaptionedButton(const QString& caption) {
        // Appearance 0 gives the flat look, so no raised edge pixels mix with the caption ink.
        button.setAppearance(0);
        button.setFont(makeFont(ChapterFont));
        button.setCaption(caption);
    }
};

struct PlacementCase {
    const char* name;
    const char* caption;
    std::int32_t offsetX;
    std::int32_t offsetY;
    ButtonState state;
    QPoint at;  // with the classic face; else worked out from the measured extent
    // gtest uses this to print a parameter, so a failure names the case instead of dumping its
    // bytes.
    friend void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }
};

class CaptionPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(CaptionPlacement, CentresTheMeasuredCaptionWithWholePixelArithmetic) {
    const PlacementCase& c = GetParam();
    const QString caption = QString::fromLatin1(c.caption);
    CaptionedButton b(caption);
    b.button.setCaptionOffsetX(c.offsetX);
    b.button.setCaptionOffsetY(c.offsetY);
    b.paint(c.state);

    // The table point is used as it stands only when the classic face is present.
    QPoint at = c.at;
    const CaptionInk& ink = FontResolver::shared().caption(ChapterFont, caption);
    if (FontResolver::shared().isSubstitute(ChapterFont)) {
        // Worked example, classic "1" at 7 x 13: 36/2 - 7/2 = 15 and 22/2 - 13/2 = 5, so it sits
        // at (15, 5); pressed adds 1 to give (16, 6). " 1" is 11 wide, and 11/2 truncates to 5,
        // giving x 13.
        const int d = c.state == Down ? 1 : 0;
        at = QPoint(Face.width() / 2 - ink.width / 2 + d + c.offsetX,
                    Face.height() / 2 - ink.height / 2 + d + c.offsetY);
    }
    // Only Up draws in ForeColor; every other state asked for here, Over and Down, draws in
    // HighlightColor.
    const OleColor color = c.state == Up ? Fore : Highlight;
    // Equal sets mean there is no stray pixel of that colour anywhere and the clipping matches.
    // For OffTheFace the expected corner lies left of the face, so every pixel is clipped away and
    // no caption ink may appear; the lowest int32 is written as -2147483647 - 1 because 2147483648
    // alone is not an int literal.
    EXPECT_EQ(pixelsIn(b.surface().image(), color),
              captionPixels(ChapterFont, caption, at.x(), at.y(), Face));
}

// "1" in the chapter font measures 7 x 13; "&1" adds the ampersand's 7 to its width, so the
// drawn "1" sits half an ampersand left of the centre, and a leading space adds 4.
INSTANTIATE_TEST_SUITE_P(
    ButtonEx, CaptionPlacement,
    ::testing::Values(PlacementCase{"AtRest", "1", 0, 0, Up, {15, 5}},
                      PlacementCase{"Pressed", "1", 0, 0, Down, {16, 6}},
                      PlacementCase{"RaisedByOne", "1", 0, -1, Up, {15, 4}},
                      PlacementCase{"RaisedByOnePressed", "1", 0, -1, Down, {16, 5}},
                      PlacementCase{"Hovered", "1", 0, 0, Over, {15, 5}},
                      PlacementCase{"OffsetX", "1", 3, 15, Up, {18, 20}},
                      PlacementCase{"OddWidthsTruncate", "10", 0, 0, Up, {11, 5}},
                      PlacementCase{"AmpersandCounts", "&1", 0, 0, Up, {11, 5}},
                      PlacementCase{"SpacesCount", " 1", 0, 0, Up, {13, 5}},
                      PlacementCase{"OffTheFace", "1", -2147483647 - 1, 0, Up, {-1000, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CaptionMetrics, ChapterDigitIsSevenByThirteenInTheClassicFace) {
    // The 7 x 13 size holds only for the classic face, so the test is skipped when a substitute is
    // used.
    if (FontResolver::shared().isSubstitute(ChapterFont))
        GTEST_SKIP() << "the classic faces (fonts-wine) are not installed";
    CaptionedButton b(QStringLiteral("1"));
    EXPECT_EQ(b.surface().textWidth(QStringLiteral("1")), 7);
    EXPECT_EQ(b.surface().textHeight(QStringLiteral("1")), 13);
}

TEST(CaptionMetrics, EmptyCaptionDrawsNothing) {
    CaptionedButton b{QString()};
    // Even the pressed state, which draws in HighlightColor, leaves no pixel of it when the
    // caption is empty.
    b.paint(Down);
    EXPECT_TRUE(pixelsIn(b.surface().image(), Highlight).empty());
}

struct ColourCase {
    const char* name;
    ButtonState state;
    const char* lastHover;  // "", "MouseEnter" or "MouseExit"
    OleColor color;
    friend void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }
};

class CaptionColour : public ::testing::TestWithParam<ColourCase> {};

// Up always draws in ForeColor and Over always in HighlightColor, even after the pointer left.
// Down draws highlighted unless the last hover event is MouseExit. The Disabled code on an enabled
// button draws in ForeColor.
TEST_P(CaptionColour, LightsUpWhileHoveredOrPressedUnlessThePointerLeft) {
    const ColourCase& c = GetParam();
    CaptionedButton b(QStringLiteral("1"));
    const std::string hover = c.lastHover;
    if (!hover.empty()) b.button.mouseMove(0, 0, 5, 5);  // starts hover tracking: MouseEnter
    if (hover == "MouseExit") {
        // The cursor is moved just left of the face, and the timer tick then notices that the
        // pointer has left and records MouseExit.
        b.site.cursor = {-1, 5};
        b.button.timerTick();
    }
    // ASSERT stops the case when the hover setup did not produce the wanted event, so a colour
    // failure always concerns the painting.
    ASSERT_EQ(b.button.lastHoverEvent(), QString::fromLatin1(c.lastHover));
    b.paint(c.state);

    EXPECT_EQ(b.surface().foreColor(), c.color);
    EXPECT_FALSE(pixelsIn(b.surface().image(), c.color).empty());
    // The colour that was not chosen must be absent entirely, so the caption is never drawn twice.
    EXPECT_TRUE(pixelsIn(b.surface().image(), c.color == Fore ? Highlight : Fore).empty());
}

INSTANTIATE_TEST_SUITE_P(
    ButtonEx, CaptionColour,
    ::testing::Values(ColourCase{"UpBeforeAnyHover", Up, "", Fore},
                      ColourCase{"UpHovered", Up, "MouseEnter", Fore},
                      ColourCase{"Over", Over, "MouseEnter", Highlight},
                      ColourCase{"OverAfterExit", Over, "MouseExit", Highlight},
                      ColourCase{"DownBeforeAnyHover", Down, "", Highlight},
                      ColourCase{"DownHovered", Down, "MouseEnter", Highlight},
                      ColourCase{"DownAfterExit", Down, "MouseExit", Fore},
                      ColourCase{"DisabledCodeHovered", Disabled, "MouseEnter", Fore}),
    [](const auto& info) { return std::string(info.param.name); });

// A toggle's look follows Value: latched, it always shows pressed; released, never pressed
// but still hovered.
enum class Ask { Up, Over, Down };

// value is set before ask; painted is the state currentState must record after the asked repaint.
struct ToggleCase {
    const char* name;
    std::int32_t value;
    Ask ask;
    ButtonState painted;
    friend void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }
};

class ToggleRule : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(ToggleRule, ShowsTheLatchedStateWhateverIsAsked) {
    const ToggleCase& c = GetParam();
    CaptionedButton b(QStringLiteral("1"));
    // Style 1 is the toggle. In the table, Value 0 is latched and always paints Down, 1 is
    // released and never paints Down, and 7 behaves like released.
    b.button.setStyle(1);
    b.button.setValue(c.value);
    b.site.timerRunning = true;  // hover tracking on: moves repaint at once
    switch (c.ask) {
        case Ask::Up:
            b.button.resize();  // the Resize handler repaints in Up
            break;
        case Ask::Over:
            b.button.mouseMove(0, 0, 5, 5);
            break;
        case Ask::Down:
            // Button argument 1 asks for the pressed state, as a left-button drag would.
            b.button.mouseMove(1, 0, 5, 5);
            break;
    }
    EXPECT_EQ(b.button.value(), c.value);
    EXPECT_EQ(b.button.currentState(), c.painted);
    // Pressed shows the sunken edge and the caption one pixel right and down.
    const QRgb shadow = systemRgb(ColorButtonShadow);
    // The top-left pixel carries the shadow of the sunken edge only when the button is painted
    // pressed.
    EXPECT_EQ(b.pixel(0, 0) == shadow, c.painted == Down);
    const CaptionInk& ink = FontResolver::shared().caption(ChapterFont, QStringLiteral("1"));
    const int d = c.painted == Down ? 1 : 0;
    // 18 and 11 are half of Face; d is the one-pixel shift of the pressed caption.
    const QPoint at(18 - ink.width / 2 + d, 11 - ink.height / 2 + d);
    const OleColor color = c.painted == Up ? Fore : Highlight;
    EXPECT_EQ(pixelsIn(b.surface().image(), color),
              captionPixels(ChapterFont, QStringLiteral("1"), at.x(), at.y(), Face));
}

INSTANTIATE_TEST_SUITE_P(ButtonEx, ToggleRule,
                         ::testing::Values(ToggleCase{"LatchedAskedUp", 0, Ask::Up, Down},
                                           ToggleCase{"LatchedAskedOver", 0, Ask::Over, Down},
                                           ToggleCase{"ReleasedAskedDown", 1, Ask::Down, Up},
                                           ToggleCase{"ReleasedAskedOver", 1, Ask::Over, Over},
                                           ToggleCase{"OtherValueAskedDown", 7, Ask::Down, Up}),
                         [](const auto& info) { return std::string(info.param.name); });

// Disabled captions are embossed where the requested state would put them: the highlight one
// pixel right and down, the shadow over it.
struct EmbossCase {
    // shift is where the requested state puts the caption: 1 only for pressed, and only the
    // skinned look honours that.
    const char* name;
    bool skinned;
    ButtonState state;
    int shift;
    friend void PrintTo(const EmbossCase& c, std::ostream* os) { *os << c.name; }
};

class DisabledCaption : public ::testing::TestWithParam<EmbossCase> {};

TEST_P(DisabledCaption, IsEmbossedAtThePlaceOfTheRequestedState) {
    const EmbossCase& c = GetParam();
    CaptionedButton b(QStringLiteral("1"));
    if (c.skinned) {
        // Appearance 2 is the skinned look; with SkinUp set it takes the Disabled path shown
        // below.
        b.button.setAppearance(2);
        b.button.setSkinUp(testing::makeSkin(36, 22, qRgb(90, 20, 120), qRgb(0, 0, 255)));
    }
    b.button.setEnabled(false);
    b.paint(c.state);

    const CaptionInk& ink = FontResolver::shared().caption(ChapterFont, QStringLiteral("1"));
    const QPoint at(18 - ink.width / 2 + c.shift, 11 - ink.height / 2 + c.shift);
    const auto shadow = captionPixels(ChapterFont, QStringLiteral("1"), at.x(), at.y(), Face);
    // The highlight copy lies one pixel right and down; the shadow is painted over it, so pixels
    // the shadow covers are removed from the expected highlight.
    auto highlight = captionPixels(ChapterFont, QStringLiteral("1"), at.x() + 1, at.y() + 1, Face);
    for (const auto& p : shadow) highlight.erase(p);
    const QImage& image = b.surface().image();
    EXPECT_EQ(pixelsIn(image, systemColor(ColorButtonShadow)), shadow);
    EXPECT_EQ(pixelsIn(image, systemColor(ColorButtonHighlight)), highlight);
    // A disabled caption uses neither ForeColor nor HighlightColor.
    EXPECT_TRUE(pixelsIn(image, Fore).empty());
    EXPECT_TRUE(pixelsIn(image, Highlight).empty());
    // The skinned look records Disabled whatever was asked, while the standard look records the
    // requested state.
    EXPECT_EQ(b.button.currentState(), c.skinned ? Disabled : c.state);
}

INSTANTIATE_TEST_SUITE_P(ButtonEx, DisabledCaption,
                         ::testing::Values(EmbossCase{"SkinnedAtRest", true, Up, 0},
                                           EmbossCase{"SkinnedHovered", true, Over, 0},
                                           EmbossCase{"SkinnedPressed", true, Down, 1},
                                           EmbossCase{"StandardDisabledCode", false, Disabled, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lirawen
