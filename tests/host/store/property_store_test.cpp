/*
 * Checks PropertyBag's key handling and its write rule. Keys are found whatever their case,
 * non-ASCII letters included, and are kept lower-cased, while a decomposed spelling counts as a
 * different key. write stores nothing when the value equals the default, and for font and picture
 * pointers equal means the same object, not equal contents.
 */
#include <gtest/gtest.h>

#include "host/store/property_store.h"

namespace lirawen {
namespace {

TEST(PropertyBag, FindsKeysRegardlessOfCaseAndKeepsThemLowerCase) {
    PropertyBag bag;
    bag.write(QStringLiteral("CaptionOffsetX"), std::int32_t{12}, std::int32_t{0});
    EXPECT_EQ(std::get<std::int32_t>(bag.read(QStringLiteral("captionoffsetx"), std::int32_t{0})),
              12);
    EXPECT_EQ(std::get<std::int32_t>(bag.read(QStringLiteral("CAPTIONOFFSETX"), std::int32_t{0})),
              12);
    ASSERT_EQ(bag.entries().size(), 1u);
    EXPECT_EQ(bag.entries()[0].first, QStringLiteral("captionoffsetx"));
    EXPECT_FALSE(bag.contains(QStringLiteral("CaptionOffset")));

    // Keys beyond ASCII are found in lower case all the same.
    bag.set(QStringLiteral("Gr\u00D6sse"), std::int32_t{3});
    EXPECT_TRUE(bag.contains(QStringLiteral("gr\u00F6SSE")));
    EXPECT_EQ(bag.entries()[1].first, QStringLiteral("gr\u00F6sse"));
    // The o followed by a combining diaeresis is not folded to the precomposed letter, so the
    // lookup misses and read returns the default 0.
    EXPECT_EQ(bag.read(QStringLiteral("Gro\u0308sse"), std::int32_t{0}), Value(std::int32_t{0}));
}

TEST(PropertyBag, StoresNothingWhenTheValueEqualsItsDefault) {
    PropertyBag bag;
    bag.write(QStringLiteral("Caption"), QStringLiteral("ButtonEx1"), QStringLiteral("ButtonEx1"));
    bag.write(QStringLiteral("Value"), std::int32_t{1}, std::int32_t{1});
    EXPECT_TRUE(bag.entries().empty());
    EXPECT_EQ(std::get<QString>(bag.read(QStringLiteral("Caption"), QStringLiteral("x"))),
              QStringLiteral("x"));
}

TEST(PropertyBag, ObjectsAreEqualOnlyWhenTheyAreTheSameObject) {
    const FontPtr ambient = makeFont({QStringLiteral("MS Sans Serif"), 82500, 400, 0});
    const FontPtr equalCopy = makeFont(ambient->desc());
    const PicturePtr none;
    PropertyBag bag;
    bag.write(QStringLiteral("Font"), ambient, ambient);
    bag.write(QStringLiteral("SkinUp"), none, none);
    EXPECT_TRUE(bag.entries().empty());
    // equalCopy has the same description but is another object, so it differs from the default and
    // is stored; an empty picture against a null default is stored for the same reason.
    bag.write(QStringLiteral("Font"), equalCopy, ambient);
    bag.write(QStringLiteral("SkinOver"), Picture::makeEmpty(), none);
    EXPECT_EQ(bag.entries().size(), 2u);
}

}  // namespace
}  // namespace lirawen
