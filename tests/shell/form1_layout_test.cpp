/*
 * Checks the stored Form1 layout from the shared fixture: window geometry, colour and icon, how
 * many controls each family has, and which keys each control's store holds, in order. It also
 * checks that each button's extent matches its skin and that every picture decodes with the
 * program's own decoders. family() tells a control's family from its name and parent, so renaming
 * a control changes which expectations apply to it.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <map>

#include "host/core/dib_decoder.h"
#include "host/core/units.h"
#include "shell/form1_layout.h"
#include "support/form1_layout_fixture.h"

namespace lirawen {
namespace {

// The fixture returns a reference, so every test here reads the same layout.
const FormLayout& layout() {
    return testing::form1StoredLayout();
}

QStringList keysOf(const Placement& p) {
    QStringList keys;
    // entries() is read in stored order, which the key-order test compares exactly.
    for (const auto& [key, value] : p.store->entries()) keys << key;
    return keys;
}

QString family(const Placement& p) {
    // Names are tested before the parent, so a "Chap" control inside Picture2 still counts as a
    // chapter; any other control outside Picture2 counts as shell.
    if (p.name.startsWith(QLatin1String("Chap"))) return QStringLiteral("chapter");
    if (p.name.startsWith(QLatin1String("VerseScroll"))) return QStringLiteral("verse");
    if (p.parent == QLatin1String("Picture2")) return QStringLiteral("book");
    return QStringLiteral("shell");
}

TEST(Form1Layout, HoldsTheWindowAndAllItsPlacements) {
    const FormLayout& f = layout();
    EXPECT_EQ(f.name, QStringLiteral("Form1"));
    EXPECT_EQ(f.position, FormLayout::Position::Manual);
    // The client rectangle is stored in twips and compared in pixels after conversion.
    EXPECT_EQ(pixelsFromTwips(f.clientLeft), 3);
    EXPECT_EQ(pixelsFromTwips(f.clientTop), 29);
    EXPECT_EQ(pixelsFromTwips(f.clientWidth), 1018);
    EXPECT_EQ(pixelsFromTwips(f.clientHeight), 80);
    EXPECT_EQ(f.backColor, rgb(64, 64, 0));
    ASSERT_NE(f.icon, nullptr);
    EXPECT_EQ(f.icon->image().size(), QSize(32, 32));
    std::map<QString, int> count;
    for (const Placement& p : f.placements)
        if (p.kind == Placement::Kind::Control) ++count[family(p)];
    EXPECT_EQ(count[QStringLiteral("chapter")], 150);
    EXPECT_EQ(count[QStringLiteral("book")], 30);
    EXPECT_EQ(count[QStringLiteral("verse")], 2);
    EXPECT_EQ(count[QStringLiteral("shell")], 3);
}

TEST(Form1Layout, EachFamilyStoresItsKeysInOrder) {
    // Each list holds the lowercase keys in stored order; the comparison is exact, so an extra,
    // missing or reordered key fails.
    const QStringList chapter{"_extentx",       "_extenty",  "caption",      "forecolor", "font",
                              "highlightcolor", "mouseicon", "mousepointer", "skinover",  "skinup"};
    const QStringList verse{"_extentx",       "_extenty",     "backcolor", "caption",
                            "captionoffsety", "forecolor",    "font",      "highlightcolor",
                            "mouseicon",      "mousepointer", "skinover",  "skinup"};
    const QStringList book{"_extentx",       "_extenty",     "caption",  "captionoffsetx",
                           "captionoffsety", "forecolor",    "font",     "highlightcolor",
                           "mouseicon",      "mousepointer", "skinover", "skinup"};
    // A book either stores captionoffsetx or leaves it out; the count below fixes how many store
    // it.
    QStringList bookWithoutOffset = book;
    bookWithoutOffset.removeAll(QStringLiteral("captionoffsetx"));
    const QStringList shell{"_extentx",  "_extenty",     "backcolor", "caption", "font",
                            "mouseicon", "mousepointer", "skinover",  "skinup"};
    int booksWithOffset = 0;
    for (const Placement& p : layout().placements) {
        if (p.kind != Placement::Kind::Control) continue;
        const QString f = family(p);
        const QStringList keys = keysOf(p);
        SCOPED_TRACE(p.name.toStdString());
        if (f == QLatin1String("book")) {
            booksWithOffset += keys.contains(QStringLiteral("captionoffsetx"));
            EXPECT_TRUE(keys == book || keys == bookWithoutOffset) << keys.join(',').toStdString();
        } else {
            const std::map<QString, QStringList> expected{
                {"chapter", chapter}, {"verse", verse}, {"shell", shell}};
            // at() throws for a family not in the map; family() returns only these three besides
            // book.
            EXPECT_EQ(keys, expected.at(f));
        }
    }
    // 27 of the 30 books carry the x offset.
    EXPECT_EQ(booksWithOffset, 27);
}

TEST(Form1Layout, EveryButtonsExtentIsItsSkinsSize) {
    for (const Placement& p : layout().placements) {
        if (p.kind != Placement::Kind::Control) continue;
        SCOPED_TRACE(p.name.toStdString());
        // std::get throws if the stored value is not a PicturePtr, so a wrong type fails the test
        // through an exception, not an assertion.
        const auto skin = std::get<PicturePtr>(p.store->read(QStringLiteral("skinup"), Value()));
        const auto hover = std::get<PicturePtr>(p.store->read(QStringLiteral("skinover"), Value()));
        const auto cursor =
            std::get<PicturePtr>(p.store->read(QStringLiteral("mouseicon"), Value()));
        ASSERT_TRUE(skin && hover && cursor);
        EXPECT_EQ(skin->image().size(), hover->image().size());
        // Extents are compared with the skin's HiMetric size, and the placement's size, converted
        // to pixels, with the skin image's size.
        EXPECT_EQ(std::get<std::int32_t>(p.store->read(QStringLiteral("_extentx"), Value())),
                  skin->widthHiMetric());
        EXPECT_EQ(std::get<std::int32_t>(p.store->read(QStringLiteral("_extenty"), Value())),
                  skin->heightHiMetric());
        EXPECT_EQ(QSize(pixelsFromTwips(p.width), pixelsFromTwips(p.height)), skin->image().size());
        EXPECT_EQ(cursor->type(), Picture::Type::Cursor);
        // Each button stores this pointer value along with its own cursor picture.
        EXPECT_EQ(std::get<std::int32_t>(p.store->read(QStringLiteral("mousepointer"), Value())),
                  99);
        EXPECT_FALSE(p.toolTip.isEmpty());
    }
}

// Every picture here must be one the program decodes itself: Qt's image reader would load its
// plugins at start, and ten times the work for these files.
TEST(Form1Layout, EveryPictureDecodesWithoutQtsImageReader) {
    // The window icon is checked together with the placement pictures.
    std::vector<PicturePtr> pictures{layout().icon};
    for (const Placement& p : layout().placements)
        if (p.store)
            for (const auto& [key, value] : p.store->entries())
                if (const auto* picture = std::get_if<PicturePtr>(&value); picture && *picture)
                    pictures.push_back(*picture);
    // Each of the 185 controls holds three pictures, as the extent test asserts, so fewer than
    // this means the gathering loop missed some.
    ASSERT_GT(pictures.size(), 185u);
    for (const PicturePtr& picture : pictures) {
        // A picture without an image has no file to decode.
        if (!picture->hasImage()) continue;
        const QByteArray& file = picture->file();
        // Files starting with "BM" go to the bitmap decoder and all others to the icon decoder; a
        // failure reports the file's size.
        const auto image = file.startsWith("BM") ? decodeBitmapFile(file) : decodeIconFile(file);
        ASSERT_TRUE(image && !image->isNull()) << "a picture of " << file.size() << " bytes";
    }
}

}  // namespace
}  // namespace lirawen
