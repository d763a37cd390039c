/*
 * Checks the ButtonEx property model against the defaults table in Properties. A Fixture attaches
 * a button to a ScriptedSite, valueOf reads each property into the same Value variant the table
 * describes, and expectHolds compares it with one row's number, text or special marker. Two paths
 * are checked row by row: initialize followed by initProperties for a newly placed control, and
 * initialize followed by readProperties from an empty bag for stored defaults. The remaining tests
 * cover a button before initialize, the sharing of font and picture pointers, and a Value outside
 * 0 and 1.
 */
#include <gtest/gtest.h>

#include "controls/buttonex/button_ex.h"
#include "controls/buttonex/button_ex_defaults.h"
#include "support/scripted_site.h"

namespace lirawen {
namespace {

using buttonex::Kind;
using buttonex::Properties;
using buttonex::Special;

// site is declared before button, so it is built first and button{site} gets a constructed site;
// the constructor then attaches the button to that site.
struct Fixture {
    testing::ScriptedSite site;
    ButtonEx button{site};
    Fixture() { site.attach(&button); }
};

// The value a property holds, as the same kind of value the defaults table describes.
Value valueOf(const ButtonEx& b, const QString& name) {
    // The whole map is built on each call from every getter; colour getters are cast to
    // std::int32_t so they land in the same variant alternative as the table's Kind::Color
    // numbers.
    const std::map<QString, Value> all{
        {"Appearance", b.appearance()},
        {"BackColor", static_cast<std::int32_t>(b.backColor())},
        {"Caption", b.caption()},
        {"CaptionOffsetX", b.captionOffsetX()},
        {"CaptionOffsetY", b.captionOffsetY()},
        {"Enabled", b.enabled()},
        {"ForeColor", static_cast<std::int32_t>(b.foreColor())},
        {"Font", b.font()},
        {"HighlightColor", static_cast<std::int32_t>(b.highlightColor())},
        {"MouseIcon", b.mouseIcon()},
        {"MousePointer", b.mousePointer()},
        {"RightToLeft", b.rightToLeft()},
        {"SkinDisabled", b.skinDisabled()},
        {"SkinDown", b.skinDown()},
        {"SkinFocus", b.skinFocus()},
        {"SkinOver", b.skinOver()},
        {"SkinUp", b.skinUp()},
        {"Style", b.style()},
        {"ToolTipText", b.toolTipText()},
        {"TransparentColor", static_cast<std::int32_t>(b.transparentColor())},
        {"Value", b.value()},
        {"WhatsThisHelpID", b.whatsThisHelpID()},
    };
    // at throws std::out_of_range for a name missing from the map, so a table row without an entry
    // here makes the test fail loudly instead of passing.
    return all.at(name);
}

void expectHolds(const Value& v, Kind kind, std::int64_t number, const char* text, Special special,
                 const FontPtr& ambient, const QString& name) {
    SCOPED_TRACE(name.toStdString());
    // A special marker takes precedence over the kind: a row with one is checked only against it,
    // and its number and text are not looked at.
    switch (special) {
        case Special::AmbientFont:
            // AmbientFont compares pointers, so the property must hold the site's own font object,
            // not an equal copy.
            EXPECT_EQ(std::get<FontPtr>(v), ambient);
            return;
        case Special::EmptyPicture: {
            const auto& p = std::get<PicturePtr>(v);
            // ASSERT_NE returns from this helper only, so a null picture skips the hasImage check
            // and the caller goes on with the next row.
            ASSERT_NE(p, nullptr);
            EXPECT_FALSE(p->hasImage());
            return;
        }
        case Special::NoPicture:
            EXPECT_EQ(std::get<PicturePtr>(v), nullptr);
            return;
        case Special::None:
            break;
    }
    switch (kind) {
        // Color rows are compared like Int32 rows, as the int32 held in the variant against the
        // table number narrowed to 32 bits.
        case Kind::Int32:
        case Kind::Color:
            EXPECT_EQ(std::get<std::int32_t>(v), static_cast<std::int32_t>(number));
            break;
        case Kind::Bool:
            // Bool rows store a number, and any nonzero number means true.
            EXPECT_EQ(std::get<bool>(v), number != 0);
            break;
        case Kind::Text:
            EXPECT_EQ(std::get<QString>(v), QString::fromUtf8(text));
            break;
        // Any other kind fails the current row; std::get on the wrong alternative would throw
        // std::bad_variant_access instead.
        default:
            FAIL();
    }
}

TEST(ButtonExModel, NewControlHoldsTheNewControlValues) {
    Fixture f;
    f.button.initialize();
    f.button.initProperties();
    for (const auto& p : Properties)
        expectHolds(valueOf(f.button, p.name), p.kind, p.newValue, p.newText, p.newSpecial,
                    f.site.font, p.name);
    // After initProperties the control is 80 by 24 drawable pixels, and its timer has an interval
    // of 1 but has not been started.
    EXPECT_EQ(f.site.surface_.drawableWidth(), 80);
    EXPECT_EQ(f.site.surface_.drawableHeight(), 24);
    EXPECT_EQ(f.site.timerInterval, 1);
    EXPECT_FALSE(f.site.timerRunning);
}

TEST(ButtonExModel, EmptyStoreYieldsTheStoredDefaults) {
    Fixture f;
    f.button.initialize();
    f.button.readProperties(PropertyBag());
    // Stored defaults are checked against their own columns (storedDefault, storedText,
    // storedSpecial), which can differ from the new-control values.
    for (const auto& p : Properties)
        expectHolds(valueOf(f.button, p.name), p.kind, p.storedDefault, p.storedText,
                    p.storedSpecial, f.site.font, p.name);
}

TEST(ButtonExModel, ACreatedInstanceHoldsNothingUntilInitialised) {
    Fixture f;
    // Without initialize the button reports state 0, no focus, no hover event, an empty caption
    // and no SkinUp picture.
    EXPECT_EQ(static_cast<std::int32_t>(f.button.currentState()), 0);
    EXPECT_FALSE(f.button.focusShown());
    EXPECT_TRUE(f.button.lastHoverEvent().isEmpty());
    EXPECT_TRUE(f.button.caption().isEmpty());
    EXPECT_EQ(f.button.skinUp(), nullptr);
}

TEST(ButtonExModel, SharedObjectsAreKeptNotCopied) {
    Fixture f;
    f.button.initialize();
    f.button.initProperties();
    // The font and picture are compared by pointer below, so the setters must keep these very
    // objects, and setFont must also pass the font on to the surface.
    const FontPtr font = makeFont({QStringLiteral("Wingdings"), 97500, 700, 2});
    const PicturePtr empty = Picture::makeEmpty();
    f.button.setFont(font);
    f.button.setSkinUp(empty);
    EXPECT_EQ(f.button.font(), font);
    EXPECT_EQ(f.button.skinUp(), empty);
    EXPECT_EQ(f.site.surface_.font(), font);
}

TEST(ButtonExModel, ValueOutsideZeroAndOneIsHeldUnchanged) {
    Fixture f;
    f.button.initialize();
    f.button.initProperties();
    // setValue does not clamp: 7 is read back as 7.
    f.button.setValue(7);
    EXPECT_EQ(f.button.value(), 7);
}

}  // namespace
}  // namespace lirawen
