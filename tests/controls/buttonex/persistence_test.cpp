/*
 * Tests how ButtonEx saves and restores its properties through a PropertyBag: initProperties,
 * readProperties from a bag, writeProperties into one, and a full trip through encodeStore and
 * decodeStore into a second button. Each test builds a Fixture that wires a ScriptedSite to a
 * fresh button. It then checks the site's notification log against the order of
 * buttonex::Properties, along with the values read back and the keys, order and variant kinds
 * written. A log that is only a prefix of that order shows how far reading got before an error
 * stopped it.
 */
#include <gtest/gtest.h>

#include <set>

#include "controls/buttonex/button_ex.h"
#include "controls/buttonex/button_ex_defaults.h"
#include "host/store/store_codec.h"
#include "support/picture_files.h"
#include "support/scripted_site.h"

namespace lirawen {

using enum ButtonState;
namespace {

// The site is declared before the button, so it is constructed first, as the button's constructor
// needs it; attach and initialize run before any test step touches the button.
struct Fixture {
    testing::ScriptedSite site;
    ButtonEx button{site};
    Fixture() {
        site.attach(&button);
        button.initialize();
    }
};

// Returns the names of the first count entries of buttonex::Properties, all of them by default, as
// the notification log a full read or init is expected to produce; for example, count 3 gives only
// the first three names, the properties notified before the fourth failed.
std::vector<QString> interfaceOrder(std::size_t count = buttonex::Properties.size()) {
    std::vector<QString> names;
    for (std::size_t i = 0; i < count; ++i)
        names.push_back(QString::fromLatin1(buttonex::Properties[i].name));
    return names;
}

// Collects keys in the order entries() yields them, so a test can compare the order in which
// writeProperties stored them.
std::vector<QString> keysOf(const PropertyBag& bag) {
    std::vector<QString> keys;
    for (const auto& [key, value] : bag.entries()) keys.push_back(key);
    return keys;
}

// initProperties must notify every property once in interface order and give the six picture
// properties non-null pictures; a std::set collapses duplicates, so a size of 6 proves no two of
// them share one picture.
TEST(ButtonExPersistence, InitPropertiesGivesEachPictureAnEmptyPictureOfItsOwn) {
    Fixture f;
    f.button.initProperties();
    EXPECT_EQ(f.site.notifications, interfaceOrder());
    const std::set<PicturePtr> pictures{f.button.mouseIcon(), f.button.skinDisabled(),
                                        f.button.skinDown(),  f.button.skinFocus(),
                                        f.button.skinOver(),  f.button.skinUp()};
    EXPECT_EQ(pictures.size(), 6u);
    EXPECT_FALSE(pictures.contains(nullptr));
}

// Reading a bag with no keys still notifies every property, leaves every picture null, hands no
// picture to the surface, starts in Up and takes the site's ambient font.
TEST(ButtonExPersistence, AnEmptyStoreGivesNoPicturesAndTheStandardLook) {
    Fixture f;
    f.button.readProperties(PropertyBag());
    EXPECT_EQ(f.site.notifications, interfaceOrder());
    for (const auto& p : {f.button.mouseIcon(), f.button.skinDisabled(), f.button.skinDown(),
                          f.button.skinFocus(), f.button.skinOver(), f.button.skinUp()})
        EXPECT_EQ(p, nullptr);
    EXPECT_EQ(f.site.surface_.picture(), nullptr);
    EXPECT_EQ(f.button.currentState(), Up);
    EXPECT_EQ(f.button.font(), f.site.font);
}

// Keys are matched in any letter case, and values of another kind are converted: true becomes -1
// for Appearance, the integer 150 becomes the text "150", the integer 0 becomes false for Enabled.
TEST(ButtonExPersistence, ReadsEveryKeyRegardlessOfCaseAndConverts) {
    const FontPtr font = makeFont({QStringLiteral("Wingdings"), 97500, 700, 2});
    const PicturePtr skin = Picture::fromFile(testing::bitmapFile(36, 22, 0xDCA546));
    PropertyBag store;
    store.set("APPEARANCE", true);  // a boolean as an integer: true is -1
    store.set("backcolor", std::int32_t{0});
    store.set("caption", std::int32_t{150});  // an integer as text
    store.set("captionoffsety", std::int32_t{-1});
    store.set("enabled", std::int32_t{0});  // an integer as a boolean
    store.set("font", font);
    store.set("mousepointer", std::int32_t{99});
    store.set("skinup", skin);
    store.set("value", std::int32_t{0});

    Fixture f;
    f.button.readProperties(store);
    EXPECT_EQ(f.button.appearance(), -1);
    EXPECT_EQ(f.button.backColor(), 0u);
    EXPECT_EQ(f.button.caption(), "150");
    EXPECT_EQ(f.button.captionOffsetY(), -1);
    EXPECT_FALSE(f.button.enabled());
    EXPECT_EQ(f.button.font(), font);
    EXPECT_EQ(f.button.mousePointer(), 99);
    EXPECT_EQ(f.button.skinUp(), skin);
    EXPECT_EQ(f.button.value(), 0);
    // The mouse pointer read from the store is also handed on to the surface, not only kept by the
    // button.
    EXPECT_EQ(f.site.surface_.mousePointer(), 99);
}

// Each case stores one value the property cannot take, and also whatsthishelpid = 7, which comes
// later in the read order; reading must throw a PropertyError naming the property and stop there.
TEST(ButtonExPersistence, AValueOfTheWrongKindStopsReadingAtItsKey) {
    const FontPtr font = makeFont({QStringLiteral("Arial")});
    const struct {
        const char* key;
        Value value;
        const char* property;
    } cases[] = {
        {"caption", font, "Caption"},
        {"enabled", QStringLiteral("yes"), "Enabled"},
        {"font", std::int32_t{5}, "Font"},
        {"mouseicon", QStringLiteral("hand.cur"), "MouseIcon"},
        {"skinup", font, "SkinUp"},
        {"mousepointer", std::int32_t{40000}, "MousePointer"},  // overflow in the setter
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        PropertyBag store;
        store.set(c.key, c.value);
        store.set("whatsthishelpid", std::int32_t{7});
        Fixture f;
        try {
            f.button.readProperties(store);
            ADD_FAILURE() << "no error";
        } catch (const PropertyError& e) {
            EXPECT_EQ(e.key(), c.property);
        }
        const auto& names = interfaceOrder();
        // Index of the failing property in interface order; interfaceOrder(failing) is then the
        // names notified before it, e.g. a property at index 4 expects the first four names only.
        const auto failing = std::find(names.begin(), names.end(), c.property) - names.begin();
        EXPECT_EQ(f.site.notifications, interfaceOrder(failing));
        // 7 was stored but never applied, which shows that reading stops at the bad key rather
        // than skipping it.
        EXPECT_EQ(f.button.whatsThisHelpID(), 0);
    }
}

// Every property is moved off its default, so each must be written; the expected key order below
// is the button's own, not alphabetical.
TEST(ButtonExPersistence, WritesChangedValuesInItsOwnOrderAndKinds) {
    Fixture f;
    f.button.readProperties(PropertyBag());
    const PicturePtr skin = Picture::fromFile(testing::bitmapFile(36, 22, 0xDCA546));
    const PicturePtr hand = Picture::fromFile(testing::cursorFile(12, 2));
    ButtonEx& b = f.button;
    b.setAppearance(1);
    b.setBackColor(0);
    b.setCaption(QStringLiteral("&Roma"));
    b.setCaptionOffsetX(3);
    b.setCaptionOffsetY(15);
    b.setEnabled(false);
    b.setForeColor(0x00FFFF);
    b.setFont(makeFont({QStringLiteral("MS Sans Serif"), 82500, 700, 0}));
    b.setHighlightColor(0x8080FF);
    b.setMouseIcon(hand);
    b.setMousePointer(99);
    b.setRightToLeft(true);
    b.setSkinDisabled(skin);
    b.setSkinDown(skin);
    b.setSkinFocus(skin);
    b.setSkinOver(skin);
    b.setSkinUp(skin);
    b.setStyle(1);
    b.setToolTipText(QStringLiteral("Roma"));
    b.setTransparentColor(0x00FF00);
    b.setValue(0);
    b.setWhatsThisHelpID(42);

    PropertyBag store;
    b.writeProperties(store);
    const std::vector<QString> order{"appearance",
                                     "enabled",
                                     "backcolor",
                                     "caption",
                                     "captionoffsetx",
                                     "captionoffsety",
                                     "forecolor",
                                     "font",
                                     "highlightcolor",
                                     "righttoleft",
                                     "transparentcolor",
                                     "mouseicon",
                                     "mousepointer",
                                     "skindisabled",
                                     "skindown",
                                     "skinfocus",
                                     "skinover",
                                     "skinup",
                                     "style",
                                     "tooltiptext",
                                     "value",
                                     "whatsthishelpid"};
    EXPECT_EQ(keysOf(store), order);
    // Expected variant index per key: 2 for the boolean keys, 3 for text, 4 for the font, 5 for
    // pictures; any key not listed must hold index 1.
    const std::map<QString, std::size_t> kinds{
        {"enabled", 2},   {"righttoleft", 2}, {"caption", 3},      {"tooltiptext", 3},
        {"font", 4},      {"mouseicon", 5},   {"skindisabled", 5}, {"skindown", 5},
        {"skinfocus", 5}, {"skinover", 5},    {"skinup", 5}};
    for (const auto& [key, value] : store.entries()) {
        const auto kind = kinds.find(key);
        EXPECT_EQ(value.index(), kind == kinds.end() ? 1u : kind->second) << key.toStdString();
    }
    // Colours are stored as the plain integer, and pictures as the very object that was set.
    EXPECT_EQ(store.read("forecolor", {}), Value(0x00FFFF));
    EXPECT_EQ(store.read("skinup", {}), Value(skin));
}

// A button left as read from an empty store writes no keys at all, since every value equals its
// default.
TEST(ButtonExPersistence, DefaultsAreLeftOutAndObjectsComparedByIdentity) {
    Fixture f;
    f.button.readProperties(PropertyBag());
    PropertyBag untouched;
    f.button.writeProperties(untouched);
    EXPECT_TRUE(untouched.entries().empty());

    // An empty picture is not none, and a font equal to the ambient one is another font.
    f.button.setSkinUp(Picture::makeEmpty());
    f.button.setFont(makeFont(f.site.font->desc()));
    PropertyBag changed;
    f.button.writeProperties(changed);
    EXPECT_EQ(keysOf(changed), (std::vector<QString>{"font", "skinup"}));
}

// Reading an empty store gave the button the ambient font first; once the site's ambient font
// changes, the button's font no longer matches it and is written. Setting it to the current
// ambient font makes it a default again, so the key is dropped.
TEST(ButtonExPersistence, FontIsWrittenAgainstTheAmbientFontOfTheMoment) {
    Fixture f;
    f.button.readProperties(PropertyBag());
    const FontPtr first = f.site.font;
    f.site.font = makeFont({QStringLiteral("Arial")});
    PropertyBag store;
    f.button.writeProperties(store);
    EXPECT_EQ(store.read("font", {}), Value(first));

    f.button.setFont(f.site.font);
    PropertyBag again;
    f.button.writeProperties(again);
    EXPECT_FALSE(again.contains("font"));
}

// A chapter button's values, written, encoded, decoded and read into a new instance.
TEST(ButtonExPersistence, AButtonComesBackThroughTheBinaryStore) {
    // f gets a mix of changed values, a picture with no image and a null font, then is written,
    // encoded and decoded; g reads the result and must write back the same bytes.
    Fixture f;
    f.button.readProperties(PropertyBag());
    f.button.setCaption(QStringLiteral("150"));
    f.button.setForeColor(0xFFFF00);
    f.button.setHighlightColor(0x80000008);
    f.button.setFont(makeFont({QStringLiteral("MS Sans Serif"), 82500, 700, 0}));
    f.button.setMouseIcon(Picture::fromFile(testing::cursorFile(12, 2)));
    f.button.setMousePointer(99);
    f.button.setSkinOver(Picture::fromFile(testing::bitmapFile(36, 22, 0xFFFC9A)));
    f.button.setSkinUp(Picture::fromFile(testing::bitmapFile(36, 22, 0xBFBD73)));
    // An empty picture, which must come back as a picture without an image and not as null.
    f.button.setSkinDown(Picture::makeEmpty());
    f.site.font = makeFont({QStringLiteral("Arial")});
    f.button.setFont(nullptr);  // none, against an ambient font: stored as none

    PropertyBag written;
    f.button.writeProperties(written);
    const auto bytes = encodeStore(written);
    ASSERT_TRUE(bytes) << bytes.error.toStdString();
    const auto read = decodeStore(*bytes.value);
    ASSERT_TRUE(read) << read.error.toStdString();

    Fixture g;
    // g sees the ambient font f had when writing, so the font key is read against the ambient font
    // it was written against.
    g.site.font = f.site.font;
    g.button.readProperties(*read.value);
    EXPECT_EQ(g.button.caption(), "150");
    EXPECT_EQ(g.button.foreColor(), 0xFFFF00u);
    EXPECT_EQ(g.button.highlightColor(), 0x80000008u);
    EXPECT_EQ(g.button.font(), nullptr);
    EXPECT_EQ(g.button.mousePointer(), 99);
    // Decoding yields new picture objects, so pictures are compared by their file contents rather
    // than by identity.
    EXPECT_EQ(g.button.mouseIcon()->file(), f.button.mouseIcon()->file());
    EXPECT_EQ(g.button.skinOver()->file(), f.button.skinOver()->file());
    EXPECT_EQ(g.button.skinUp()->file(), f.button.skinUp()->file());
    ASSERT_NE(g.button.skinDown(), nullptr);
    EXPECT_FALSE(g.button.skinDown()->hasImage());
    // skinFocus was never set on f, so nothing is stored for it and it stays null.
    EXPECT_EQ(g.button.skinFocus(), nullptr);

    PropertyBag rewritten;
    g.button.writeProperties(rewritten);
    // Writing and encoding the restored button must reproduce the first bytes exactly, so a saved
    // button is stable across repeated trips.
    EXPECT_EQ(*encodeStore(rewritten).value, *bytes.value);
}

}  // namespace
}  // namespace lirawen
