/*
 * Round-trips form layouts through encodeFormLayout and decodeFormLayout, where a table of picture
 * files precedes the window. An encoding starts with a magic, a version at 4 and the table's count
 * at 8. Each table entry is a length followed by the file, zero-padded to a multiple of four, and
 * the window's store comes after the table. Pictures in the window and in the placements' stores
 * are written once per distinct file and come back as one shared object. The damage tests patch
 * good encodings at offsets derived from this structure.
 */
#include <gtest/gtest.h>

#include <QtEndian>
#include <functional>

#include "host/forms/form_layout_codec.h"
#include "support/picture_files.h"

namespace lirawen {
namespace {

// Holds no pictures, so its encoding has an empty table and the window's store begins at 12.
FormLayout smallLayout() {
    FormLayout f;
    f.name = QStringLiteral("Form9");
    f.caption = QStringLiteral("A title");
    f.position = FormLayout::Position::Manual;
    f.clientLeft = 45;
    f.clientTop = 435;
    f.clientWidth = 1500;
    f.clientHeight = 600;
    f.backColor = rgb(64, 64, 0);
    f.font = makeFont({QStringLiteral("MS Sans Serif"), 82500, 400, 0});

    Placement frame;
    frame.kind = Placement::Kind::PictureBox;
    frame.name = QStringLiteral("Picture1");
    frame.left = 15;
    frame.width = 300;
    frame.height = 150;
    frame.backColor = systemColor(ColorDesktop);
    frame.border = BorderStyle::Sunken3D;
    frame.visible = false;

    Placement button;
    button.name = QStringLiteral("Chap01");
    button.parent = QStringLiteral("Picture1");
    button.left = 30;
    button.width = 540;
    button.height = 330;
    button.toolTip = QStringLiteral("Chapter 1");
    button.controlClass = QStringLiteral("ButtonEx");
    auto store = std::make_shared<PropertyBag>();
    store->set(QStringLiteral("caption"), QStringLiteral("1"));
    store->set(QStringLiteral("mousepointer"), std::int32_t{99});
    button.store = store;

    f.placements = {frame, button};
    return f;
}

TEST(FormLayoutCodec, RoundTripsTheWindowAndEveryPlacement) {
    const FormLayout in = smallLayout();
    const auto bytes = encodeFormLayout(in);
    ASSERT_TRUE(bytes) << bytes.error.toStdString();
    const auto out = decodeFormLayout(*bytes.value);
    ASSERT_TRUE(out) << out.error.toStdString();
    const FormLayout& f = *out.value;
    EXPECT_EQ(f.name, in.name);
    EXPECT_EQ(f.caption, in.caption);
    EXPECT_EQ(f.position, in.position);
    EXPECT_EQ(f.clientLeft, 45);
    EXPECT_EQ(f.clientTop, 435);
    EXPECT_EQ(f.clientWidth, 1500);
    EXPECT_EQ(f.clientHeight, 600);
    EXPECT_EQ(f.backColor, in.backColor);
    EXPECT_EQ(f.icon, nullptr);
    ASSERT_NE(f.font, nullptr);
    EXPECT_EQ(f.font->desc(), in.font->desc());
    ASSERT_EQ(f.placements.size(), 2u);
    const Placement& frame = f.placements[0];
    EXPECT_EQ(frame.kind, Placement::Kind::PictureBox);
    EXPECT_EQ(frame.border, BorderStyle::Sunken3D);
    EXPECT_EQ(frame.backColor, systemColor(ColorDesktop));
    EXPECT_FALSE(frame.visible);
    const Placement& button = f.placements[1];
    EXPECT_EQ(button.kind, Placement::Kind::Control);
    EXPECT_EQ(button.parent, QStringLiteral("Picture1"));
    EXPECT_EQ(button.toolTip, QStringLiteral("Chapter 1"));
    EXPECT_EQ(button.controlClass, QStringLiteral("ButtonEx"));
    ASSERT_NE(button.store, nullptr);
    ASSERT_EQ(button.store->entries().size(), 2u);
    EXPECT_EQ(button.store->entries()[0].first, QStringLiteral("caption"));
    EXPECT_EQ(std::get<std::int32_t>(button.store->entries()[1].second), 99);
    // Whatever decodes encodes back to the same bytes.
    EXPECT_EQ(*encodeFormLayout(f).value, *bytes.value);
}

// Two buttons in equal skins (separate objects) and the window's icon in the buttons' cursor file.
FormLayout sharedPicturesLayout() {
    // The files are built once, but each Picture::fromFile call gives a separate object, so any
    // sharing in the table must come from equal bytes.
    FormLayout f = smallLayout();
    const QByteArray skin = testing::bitmapFile(3, 2, 0xC08040);
    const QByteArray cursor = testing::cursorFile(12, 2);
    f.icon = Picture::fromFile(cursor);
    // A renamed copy of the button becomes a third placement; both buttons then get fresh stores,
    // and the frame at index 0 keeps none.
    Placement second = f.placements[1];
    second.name = QStringLiteral("Chap02");
    f.placements.push_back(second);
    for (std::size_t i = 1; i < f.placements.size(); ++i) {
        auto store = std::make_shared<PropertyBag>();
        store->set(QStringLiteral("caption"), QString::number(i));
        store->set(QStringLiteral("mouseicon"), Picture::fromFile(cursor));
        // An empty picture and a null pointer are kept apart: neither adds a file to the table,
        // and each is read back as it was.
        store->set(QStringLiteral("skindown"), Picture::makeEmpty());
        store->set(QStringLiteral("skinfocus"), PicturePtr());
        store->set(QStringLiteral("skinup"), Picture::fromFile(skin));
        f.placements[i].store = store;
    }
    return f;
}

TEST(FormLayoutCodec, KeepsEachPictureFileOnceAndReadsItAsOneObject) {
    const FormLayout in = sharedPicturesLayout();
    const auto bytes = encodeFormLayout(in);
    ASSERT_TRUE(bytes) << bytes.error.toStdString();
    // Three uses of the cursor file and two of the skin file give a table of just 2 files.
    EXPECT_EQ(qFromLittleEndian<std::uint32_t>(bytes.value->constData() + 8), 2u);
    const auto out = decodeFormLayout(*bytes.value);
    ASSERT_TRUE(out) << out.error.toStdString();
    const FormLayout& f = *out.value;
    ASSERT_EQ(f.placements.size(), 3u);
    const PropertyBag& first = *f.placements[1].store;
    const PropertyBag& second = *f.placements[2].store;
    const auto& keys = in.placements[1].store->entries();
    for (const PropertyBag* store : {&first, &second}) {
        ASSERT_EQ(store->entries().size(), keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(store->entries()[i].first, keys[i].first);
    }
    EXPECT_EQ(first.read(QStringLiteral("caption"), {}), Value(QStringLiteral("1")));
    EXPECT_EQ(second.read(QStringLiteral("caption"), {}), Value(QStringLiteral("2")));
    const auto skin = std::get<PicturePtr>(first.read(QStringLiteral("skinup"), {}));
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(
        skin->file(),
        std::get<PicturePtr>(in.placements[1].store->read(QStringLiteral("skinup"), {}))->file());
    // Both buttons' skins decode to one object, and so do the window's icon and the first button's
    // mouse icon.
    EXPECT_EQ(std::get<PicturePtr>(second.read(QStringLiteral("skinup"), {})), skin);
    const auto hand = std::get<PicturePtr>(first.read(QStringLiteral("mouseicon"), {}));
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->hotSpot(), QPoint(12, 2));
    EXPECT_EQ(f.icon, hand);
    EXPECT_EQ(std::get<PicturePtr>(second.read(QStringLiteral("skindown"), {}))->type(),
              Picture::Type::Empty);
    EXPECT_EQ(second.read(QStringLiteral("skinfocus"), {}), Value(PicturePtr()));
    EXPECT_EQ(*encodeFormLayout(f).value, *bytes.value);
}

TEST(FormLayoutCodec, RejectsADamagedPictureTable) {
    const QByteArray good = *encodeFormLayout(sharedPicturesLayout()).value;
    // The table: count at 8, then the cursor (the window's icon, met first), then the skin.
    const qsizetype cursorLength = qFromLittleEndian<std::uint32_t>(good.constData() + 12);
    // Entries are padded to four bytes, so a 326-byte cursor would put the skin's length word at
    // 16 + 328 = 344.
    const qsizetype skinAt = 16 + (cursorLength + 3) / 4 * 4;
    const qsizetype skinLength = qFromLittleEndian<std::uint32_t>(good.constData() + skinAt);
    // A skin length that is not a multiple of four guarantees padding bytes after the skin for the
    // last case to spoil.
    ASSERT_NE(skinLength % 4, 0);
    // Each damage must fail with an error that names where it failed: the count, a length, a file
    // that no longer loads, or a padding byte.
    const struct {
        const char* name;
        std::function<void(QByteArray&)> damage;
        const char* error;
    } cases[] = {
        {"count past the end",
         [](QByteArray& b) { qToLittleEndian<std::uint32_t>(1u << 30, b.data() + 8); },
         "pictures of the table run past the end"},
        {"length past the end",
         [](QByteArray& b) { qToLittleEndian<std::uint32_t>(0xFFFFFFFF, b.data() + 12); },
         "picture 0 of the table runs past the end"},
        {"first file damaged", [](QByteArray& b) { b[16 + 2] = 7; }, "picture 0 of the table"},
        {"second file damaged", [=](QByteArray& b) { b[skinAt + 4] = 'X'; },
         "picture 1 of the table"},
        {"non-zero padding", [=](QByteArray& b) { b[skinAt + 4 + skinLength] = 1; },
         "picture 1 of the table: non-zero padding"},
    };
    for (const auto& c : cases) {
        QByteArray bytes = good;
        c.damage(bytes);
        const auto result = decodeFormLayout(bytes);
        EXPECT_FALSE(result) << c.name;
        EXPECT_TRUE(result.error.contains(QLatin1String(c.error)))
            << c.name << ": " << result.error.toStdString();
    }
}

struct Damage {
    const char* what;
    std::function<void(QByteArray&)> apply;
};

TEST(FormLayoutCodec, RejectsDamagedLayouts) {
    const QByteArray good = *encodeFormLayout(smallLayout()).value;
    // The window's store follows the header and the picture table, empty here.
    const qsizetype window = 12;
    const qsizetype windowEnd =
        window + qFromLittleEndian<std::uint32_t>(good.constData() + window + 4) + 8;
    const Damage cases[] = {
        {"empty", [](QByteArray& b) { b.clear(); }},
        {"wrong magic", [](QByteArray& b) { b[0] = 'X'; }},
        {"wrong version", [](QByteArray& b) { b[4] = 1; }},
        {"cut in the header", [](QByteArray& b) { b.truncate(6); }},
        {"cut in the window", [](QByteArray& b) { b.truncate(40); }},
        {"cut before the count", [=](QByteArray& b) { b.truncate(windowEnd); }},
        {"cut at the end", [](QByteArray& b) { b.chop(1); }},
        {"trailing bytes", [](QByteArray& b) { b.append(4, '\0'); }},
        {"huge count",
         [=](QByteArray& b) { qToLittleEndian<std::uint32_t>(0x7FFFFFFF, b.data() + windowEnd); }},
        {"count too high",
         [=](QByteArray& b) { qToLittleEndian<std::uint32_t>(3, b.data() + windowEnd); }},
        {"count too low",
         [=](QByteArray& b) { qToLittleEndian<std::uint32_t>(1, b.data() + windowEnd); }},
        {"window length past the end",
         [=](QByteArray& b) {
             // Both words are set far beyond the buffer, so the window cannot be read whichever
             // length is checked.
             qToLittleEndian<std::uint32_t>(0x00FFFFFF, b.data() + window + 4);
             qToLittleEndian<std::uint32_t>(0x00FFFFFF, b.data() + window + 12);
         }},
    };
    for (const Damage& d : cases) {
        QByteArray bytes = good;
        d.apply(bytes);
        const auto result = decodeFormLayout(bytes);
        EXPECT_FALSE(result) << d.what;
        EXPECT_FALSE(result.error.isEmpty()) << d.what;
    }
}

TEST(FormLayoutCodec, RejectsAControlWithoutItsMarkOrAPlacementWithoutItsKeys) {
    FormLayout layout = smallLayout();
    QByteArray bytes = *encodeFormLayout(layout).value;
    // Changing the last byte of value 0x2D, taken here as the button's mark, must make the layout
    // unreadable.
    const qsizetype mark = bytes.lastIndexOf('\x2D');
    ASSERT_GT(mark, 0);
    bytes[mark] = 0x2E;
    EXPECT_FALSE(decodeFormLayout(bytes));

    layout.placements[1].kind = Placement::Kind::PictureBox;  // a frame has no class ...
    QByteArray frameBytes = *encodeFormLayout(layout).value;
    // ... but claims to be a control: its "class" key is missing.
    const QByteArray kindKey = QByteArray("k\0i\0n\0d\0", 8);
    // The first match of the UTF-16 key belongs to the frame, and the second to the former button,
    // now encoded as a frame.
    const qsizetype second = frameBytes.indexOf(kindKey, frameBytes.indexOf(kindKey) + 1);
    ASSERT_GT(second, 0);
    // Writing 1 straight after the key replaces that kind value, so the decoder sees a control
    // without a class key.
    qToLittleEndian<std::int32_t>(1, frameBytes.data() + second + kindKey.size());
    const auto result = decodeFormLayout(frameBytes);
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.error.contains(QStringLiteral("class"))) << result.error.toStdString();
}

}  // namespace
}  // namespace lirawen
