/*
 * Checks the two looks ButtonEx paints. For the skinned look, Skins builds one distinctly coloured
 * 36 x 22 picture per face. PaintSkin sets a chosen subset of them, asks for a state, and checks
 * which picture the surface shows and masks with, the transparent back style, and the recorded
 * state, including the fallbacks to SkinUp. Further tests cover a face picture without an image,
 * see-through pixels and the window shape taken from TransparentColor, the opaque standard look,
 * and resizing to the skin shown. For the standard look, PaintEdges compares a 12 x 8 button with
 * character pixel maps through EdgeLegend, then probes a 14 x 10 button for the inverted focus
 * rectangle.
 */
#include <gtest/gtest.h>

#include <map>

#include "paint_fixture.h"

namespace lirawen {

using enum ButtonState;
namespace {

using testing::Back;
using testing::matchesPixelMap;
using testing::PaintedButton;

// ---- The skinned look ----

const QRgb Blue = qRgb(0, 0, 255);  // the default TransparentColor

// One 36 x 22 skin a face, each its own colour, with a see-through top-left pixel.
struct Skins {
    // The letters are the ones used in skinsSet and shown; because every colour differs, a single
    // pixel identifies which face was drawn.
    std::map<char, QRgb> colors{{'U', qRgb(200, 40, 40)},
                                {'O', qRgb(40, 200, 40)},
                                {'D', qRgb(40, 40, 200)},
                                {'F', qRgb(200, 200, 40)},
                                {'X', qRgb(40, 200, 200)}};
    std::map<char, PicturePtr> pictures;
    Skins() {
        for (const auto& [face, color] : colors)
            pictures[face] = testing::makeSkin(36, 22, color, Blue);
    }
};

struct SkinCase {
    const char* name;
    ButtonState requested;
    const char* skinsSet;  // of "ODFX", the others none; SkinUp is always set
    bool enabled;
    bool focus;
    bool userMode;
    // With user mode unreadable the focus skin is not shown, just as in a designer.
    bool userModeUnreadable;
    char shown;
    ButtonState currentState;
    friend void PrintTo(const SkinCase& c, std::ostream* os) { *os << c.name; }
};

class PaintSkin : public ::testing::TestWithParam<SkinCase> {};

// The cases give these rules: the focus skin shows only at rest and in user mode, Over and Down
// win over focus, disabled wins over everything and records Disabled, and any face that is not set
// falls back to SkinUp. The Focused code shows the focus skin, and 7 shows SkinUp and records 7.
TEST_P(PaintSkin, ShowsTheSkinOfTheStateAndRecordsTheState) {
    const SkinCase& c = GetParam();
    PaintedButton b;
    Skins skins;
    b.site.userMode = c.userMode;
    b.site.userModeUnreadable = c.userModeUnreadable;
    b.button.setSkinUp(skins.pictures['U']);
    const std::string set = c.skinsSet;
    // Faces not listed in skinsSet are set to null, so the fallbacks are tested against skins that
    // are really unset.
    auto skin = [&](char face) {
        return set.find(face) != set.npos ? skins.pictures[face] : nullptr;
    };
    b.button.setSkinOver(skin('O'));
    b.button.setSkinDown(skin('D'));
    b.button.setSkinFocus(skin('F'));
    b.button.setSkinDisabled(skin('X'));
    if (!c.enabled) b.button.setEnabled(false);
    if (c.focus) b.showFocus();
    b.paint(c.requested);

    // The picture shown also serves as the mask, which makes its transparent-colour pixels
    // see-through.
    EXPECT_EQ(b.surface().picture(), skins.pictures[c.shown]);
    EXPECT_EQ(b.surface().maskPicture(), skins.pictures[c.shown]);
    // (20, 10) is inside the face and away from the see-through corner, so it shows the skin's own
    // colour.
    EXPECT_EQ(b.pixel(20, 10), skins.colors[c.shown] | 0xFF000000);
    EXPECT_EQ(b.surface().backStyle(), BackStyle::Transparent);
    EXPECT_EQ(b.button.currentState(), c.currentState);
}

INSTANTIATE_TEST_SUITE_P(
    ButtonEx, PaintSkin,
    ::testing::Values(
        SkinCase{"Up", Up, "ODFX", true, false, true, false, 'U', Up},
        SkinCase{"Over", Over, "ODFX", true, false, true, false, 'O', Over},
        SkinCase{"OverFallsBackToUp", Over, "DFX", true, false, true, false, 'U', Over},
        SkinCase{"Down", Down, "ODFX", true, false, true, false, 'D', Down},
        SkinCase{"DownFallsBackToUp", Down, "OFX", true, false, true, false, 'U', Down},
        SkinCase{"FocusAtRest", Up, "ODFX", true, true, true, false, 'F', Up},
        SkinCase{"FocusFallsBackToUp", Up, "ODX", true, true, true, false, 'U', Up},
        SkinCase{"FocusHovered", Over, "ODFX", true, true, true, false, 'O', Over},
        SkinCase{"FocusPressed", Down, "ODFX", true, true, true, false, 'D', Down},
        SkinCase{"FocusInADesigner", Up, "ODFX", true, true, false, false, 'U', Up},
        SkinCase{"FocusWithUnreadableUserMode", Up, "ODFX", true, true, true, true, 'U', Up},
        SkinCase{"DisabledAtRest", Up, "ODFX", false, false, true, false, 'X', Disabled},
        SkinCase{"DisabledHovered", Over, "ODFX", false, true, true, false, 'X', Disabled},
        SkinCase{"DisabledPressed", Down, "ODFX", false, false, true, false, 'X', Disabled},
        SkinCase{"DisabledFallsBackToUp", Down, "ODF", false, false, true, false, 'U', Disabled},
        SkinCase{"DisabledCodeWhileEnabled", Disabled, "ODFX", true, false, true, false, 'X',
                 Disabled},
        SkinCase{"FocusedCodeAsked", Focused, "ODFX", true, false, true, false, 'F', Focused},
        SkinCase{"OtherValue", ButtonState{7}, "ODFX", true, true, true, false, 'U',
                 ButtonState{7}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PaintSkinFaces, AFaceWithoutAnImageShowsNoPictureAndGetsNoShape) {
    PaintedButton b;
    Skins skins;
    b.button.setSkinUp(skins.pictures['U']);
    const PicturePtr empty = Picture::makeEmpty();
    b.button.setSkinDown(empty);  // set, so it replaces SkinUp, but holds no image
    b.paint(Down);
    // A picture without an image still counts as set, so it replaces SkinUp, yet it gets no mask:
    // the back colour shows through, no pixel is see-through, and the width stays 36.
    EXPECT_EQ(b.surface().picture(), empty);
    EXPECT_EQ(b.surface().maskPicture(), nullptr);
    EXPECT_EQ(b.pixel(20, 10), resolveRgb(Back));
    EXPECT_FALSE(b.surface().isSeeThrough(0, 0));
    EXPECT_EQ(b.surface().drawableWidth(), 36);
}

TEST(PaintSkinFaces, PixelsInTheTransparentColourAreSeeThroughAndClickThrough) {
    PaintedButton b;
    Skins skins;
    b.button.setSkinUp(skins.pictures['U']);
    b.button.setSkinOver(skins.pictures['O']);
    // Up and Over use different skins with the same transparent corner, so both must give the same
    // shape, missing only (0, 0).
    for (ButtonState state : {Up, Over}) {
        b.paint(state);
        EXPECT_TRUE(b.surface().isSeeThrough(0, 0));
        EXPECT_FALSE(b.surface().isSeeThrough(1, 0));
        EXPECT_FALSE(b.surface().isSeeThrough(35, 21));
        const QRegion shape = b.surface().shape();
        EXPECT_FALSE(shape.contains(QPoint(0, 0)));
        EXPECT_TRUE(shape.contains(QPoint(1, 0)));
        EXPECT_TRUE(shape.contains(QPoint(0, 1)));
        EXPECT_EQ(shape.boundingRect(), QRect(0, 0, 36, 22));
    }
    // Another mask colour: the blue corner is solid, and nothing else is that colour.
    b.button.setTransparentColor(rgb(1, 2, 3));
    // Setting TransparentColor repaints at once; the new colour matches no skin pixel, so the
    // shape becomes the full rectangle.
    EXPECT_FALSE(b.surface().isSeeThrough(0, 0));
    EXPECT_EQ(b.surface().shape(), QRegion(0, 0, 36, 22));
}

TEST(PaintSkinFaces, TheStandardLookHasNoSeeThroughPixels) {
    PaintedButton b;
    Skins skins;
    b.button.setSkinUp(skins.pictures['U']);
    // The standard look drops the picture even though SkinUp stays set, and paints opaque.
    b.button.setAppearance(1);
    EXPECT_EQ(b.surface().picture(), nullptr);
    EXPECT_EQ(b.surface().backStyle(), BackStyle::Opaque);
    EXPECT_FALSE(b.surface().isSeeThrough(0, 0));
    EXPECT_EQ(b.surface().shape(), QRegion(0, 0, 36, 22));
}

// HiMetric / 1.76 gives twips, which round back to the skin's own size for every skin of the
// program, the widest (94 pixels) included.
TEST(PaintSkinSize, TheControlTakesTheSizeOfTheSkinShown) {
    for (const QSize size : {QSize(36, 22), QSize(79, 49), QSize(52, 54), QSize(94, 54)}) {
        // Every placement starts at 80 x 24, so each skin forces a resize, which resizes > 0
        // confirms.
        PaintedButton b({80, 24});
        b.button.setSkinUp(testing::makeSkin(size.width(), size.height(), qRgb(9, 9, 9), Blue));
        EXPECT_EQ(QSize(b.surface().drawableWidth(), b.surface().drawableHeight()), size);
        EXPECT_GT(b.site.resizes, 0);
    }
}

TEST(PaintSkinSize, SkinsOfEqualSizeNeverResizeTheControl) {
    PaintedButton b;
    Skins skins;
    b.button.setSkinUp(skins.pictures['U']);
    b.button.setSkinOver(skins.pictures['O']);
    b.button.setSkinDown(skins.pictures['D']);
    b.button.setSkinFocus(skins.pictures['F']);
    // Logs are cleared after the skins are set, so only the state changes below are counted.
    b.site.clearLogs();

    // The steps run through Over, Down, Up, focus and exit; because all faces are 36 x 22, none of
    // them may resize or raise Resize.
    b.site.timerRunning = true;  // hovering: moves repaint at once
    b.button.mouseMove(0, 0, 5, 5);
    b.button.mouseDown(1, 0, 5, 5);
    b.button.mouseUp(1, 0, 5, 5);
    b.showFocus();
    b.site.cursor = {-1, -1};
    b.button.timerTick();

    EXPECT_EQ(b.site.resizes, 0);
    for (const QString& name : b.site.eventNames()) EXPECT_NE(name, QStringLiteral("Resize"));
}

// ---- The standard look ----

const testing::PixelLegend EdgeLegend = testing::edgeLegend(Back);

using Pixels = std::vector<std::string>;
// Flat: no edge at all, every pixel in the '.' legend colour.
const Pixels Flat{"............", "............", "............", "............",
                  "............", "............", "............", "............"};
// DefaultRaised is Raised drawn one pixel further in, inside an outer frame of F.
const Pixels DefaultRaised{"FFFFFFFFFFFF", "FLLLLLLLLLDF", "FLWWWWWWWSDF", "FLW......SDF",
                           "FLW......SDF", "FLSSSSSSSSDF", "FDDDDDDDDDDF", "FFFFFFFFFFFF"};
const Pixels Raised{"LLLLLLLLLLLD", "LWWWWWWWWWSD", "LW........SD", "LW........SD",
                    "LW........SD", "LW........SD", "LSSSSSSSSSSD", "DDDDDDDDDDDD"};
// DefaultPressed is a single S ring inside the F frame.
const Pixels DefaultPressed{"FFFFFFFFFFFF", "FSSSSSSSSSSF", "FS........SF", "FS........SF",
                            "FS........SF", "FS........SF", "FSSSSSSSSSSF", "FFFFFFFFFFFF"};
// Sunken is Raised with the letters of the top-left and bottom-right edges swapped.
const Pixels Sunken{"SSSSSSSSSSSW", "SDDDDDDDDDLW", "SD........LW", "SD........LW",
                    "SD........LW", "SD........LW", "SLLLLLLLLLLW", "WWWWWWWWWWWW"};

struct EdgeCase {
    const char* name;
    ButtonState state;
    std::int32_t appearance;
    bool focus;
    bool userMode;
    const Pixels* pixels;
    bool focusRect;
    friend void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }
};

class PaintEdges : public ::testing::TestWithParam<EdgeCase> {
  protected:
    // The appearance is set before SkinUp is cleared and before focus is shown, then the state is
    // asked for last.
    static void paint(PaintedButton& b, const EdgeCase& c) {
        b.site.userMode = c.userMode;
        b.button.setAppearance(c.appearance);
        // The skinned look without SkinUp paints flat, as UpFlatWithoutSkinUp expects.
        if (c.appearance == 2) b.button.setSkinUp(nullptr);
        if (c.focus) b.showFocus();
        b.paint(c.state);
    }
};

// A 12 x 8 button shows every corner of the edges; the focus rectangle, 4 pixels in, needs a
// larger one.
TEST_P(PaintEdges, DrawsTheEdgesAndFocusRectangleOfTheState) {
    const EdgeCase& c = GetParam();
    PaintedButton small({12, 8});
    paint(small, c);
    EXPECT_TRUE(matchesPixelMap(small.surface().image(), *c.pixels, EdgeLegend));
    EXPECT_EQ(small.surface().backStyle(), BackStyle::Opaque);
    EXPECT_EQ(small.button.currentState(), c.state);

    PaintedButton large({14, 10});
    paint(large, c);
    const QRgb back = resolveRgb(Back);
    // Focus rectangle pixels are the back colour XORed with 0xFFFFFF; (4, 4) and (9, 5) lie on it,
    // while (5, 4) stays background in every case.
    EXPECT_EQ(large.pixel(4, 4), c.focusRect ? back ^ 0x00FFFFFF : back);
    EXPECT_EQ(large.pixel(5, 4), back);
    EXPECT_EQ(large.pixel(9, 5), c.focusRect ? back ^ 0x00FFFFFF : back);
}

INSTANTIATE_TEST_SUITE_P(
    ButtonEx, PaintEdges,
    ::testing::Values(EdgeCase{"UpRaisedWithFocus", Up, 1, true, true, &DefaultRaised, true},
                      EdgeCase{"UpRaised", Up, 1, false, true, &Raised, false},
                      EdgeCase{"UpFlatDropsFocus", Up, 0, true, true, &Flat, false},
                      EdgeCase{"UpFlatWithoutSkinUp", Up, 2, true, true, &Flat, false},
                      EdgeCase{"OverWithFocus", Over, 0, true, true, &DefaultRaised, true},
                      EdgeCase{"Over", Over, 0, false, true, &Raised, false},
                      EdgeCase{"OverInADesigner", Over, 1, true, false, &Raised, false},
                      EdgeCase{"DownWithFocus", Down, 0, true, true, &DefaultPressed, true},
                      EdgeCase{"Down", Down, 1, false, true, &Sunken, false},
                      EdgeCase{"DisabledCodeWithFocus", Disabled, 1, true, true, &Flat, true},
                      EdgeCase{"OtherValue", ButtonState{7}, 1, false, true, &Flat, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lirawen
