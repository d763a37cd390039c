/*
 * Round-trips a small form layout, a window holding one hidden picture box with a button inside
 * it, through encodeFormLayout and decodeFormLayout. It also checks that damaged encodings are
 * refused with a reason. smallLayout builds the layout that every test starts from. The damage
 * tests patch a good encoding at fixed offsets: the window's store begins at 8 with its length
 * word at 12, and the placement count follows the window.
 */
#include <gtest/gtest.h>

#include <QtEndian>
#include <functional>

#include "host/form_layout_codec.h"

namespace lirawen {
namespace {

// The button's kind is left at its default, which the round trip reads back as a control; its
// store holds two entries in a fixed order that the checks rely on.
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
    // Fonts are compared by their descriptions, not by pointer.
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

struct Damage {
    const char* what;
    std::function<void(QByteArray&)> apply;
};

TEST(FormLayoutCodec, RejectsDamagedLayouts) {
    const QByteArray good = *encodeFormLayout(smallLayout()).value;
    // The window's store ends 8 bytes of store header plus its length past offset 8, and the
    // four-byte placement count starts there.
    const qsizetype windowEnd = 8 + qFromLittleEndian<std::uint32_t>(good.constData() + 12) + 8;
    // With two placements, a count of 3 runs out of bytes and a count of 1 leaves the second
    // placement's bytes trailing.
    const Damage cases[] = {
        {"empty", [](QByteArray& b) { b.clear(); }},
        {"wrong magic", [](QByteArray& b) { b[0] = 'X'; }},
        {"wrong version", [](QByteArray& b) { b[4] = 2; }},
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
         [](QByteArray& b) {
             // Both words are set far beyond the buffer, so whichever length the decoder checks
             // runs past the end.
             qToLittleEndian<std::uint32_t>(0x00FFFFFF, b.data() + 12);
             qToLittleEndian<std::uint32_t>(0x00FFFFFF, b.data() + 20);
         }},
    };
    // Each case damages a fresh copy of the good bytes and must fail with a non-empty error.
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
    // The last byte of value 0x2D in the encoding is taken here as the button's mark; changing it
    // must make the layout unreadable.
    const qsizetype mark = bytes.lastIndexOf('\x2D');
    ASSERT_GT(mark, 0);
    bytes[mark] = 0x2E;
    EXPECT_FALSE(decodeFormLayout(bytes));

    layout.placements[1].kind = Placement::Kind::PictureBox;  // a frame has no class ...
    QByteArray frameBytes = *encodeFormLayout(layout).value;
    // ... but claims to be a control: its "class" key is missing.
    const QByteArray kindKey = QByteArray("k\0i\0n\0d\0", 8);
    const qsizetype second = frameBytes.indexOf(kindKey, frameBytes.indexOf(kindKey) + 1);
    ASSERT_GT(second, 0);
    // Writing 1 right after the key replaces that placement's kind value, so the decoder meets a
    // control that has no class key.
    qToLittleEndian<std::int32_t>(1, frameBytes.data() + second + kindKey.size());
    const auto result = decodeFormLayout(frameBytes);
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.error.contains(QStringLiteral("class"))) << result.error.toStdString();
}

}  // namespace
}  // namespace lirawen
