/*
 * Tests the binary property store codec, where encodeStore turns a PropertyBag into bytes and
 * decodeStore reads them back. The codec is checked against a hand-written fixture, by round trips
 * of every value kind, and by encoding the decoded bag again. Pictures are stored inline, or, when
 * a PictureTableWriter is given for encoding and a PictureTable for decoding, as indices into a
 * shared table. Values the format cannot hold must make encoding fail, and damaged copies of the
 * fixture and of small encoded stores must make decoding fail, each with an error text that the
 * test checks.
 */
#include "host/store/store_codec.h"

#include <gtest/gtest.h>

#include <QtEndian>
#include <functional>

#include "support/picture_files.h"

namespace lirawen {
namespace {

// Each int is cut to one byte, so the fixture can be written as byte literals from 0 to 255.
QByteArray bytesOf(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values) b.append(static_cast<char>(v));
    return b;
}

// A store written out by hand: "caption" = "15", "font" = MS Sans Serif 8.25 pt bold italic,
// "mousepointer" = 99. Hashes are FNV-1a of the UTF-16LE key.
// clang-format off
const QByteArray Fixture = bytesOf({
    // header: constant, length 144 (8 + 136 bytes of entries), constant, length again
    0x4C, 0x42, 0x09, 0x00,  0x90, 0x00, 0x00, 0x00,  0x93, 0xB2, 0x00, 0x00,  0x90, 0x00, 0x00, 0x00,
    // byte 16: text, 7-unit key, hash 0x644B7153, next entry 36 bytes on
    0x08, 0x00,  0x07, 0x00,  0x53, 0x71, 0x4B, 0x64,  0x24, 0x00, 0x00, 0x00,
    'c', 0, 'a', 0, 'p', 0, 't', 0, 'i', 0, 'o', 0, 'n', 0,
    0x02, 0x00, 0x00, 0x00,  '1', 0, '5', 0,  0x00, 0x00,  // 2 units, then padding
    // byte 52: object, 4-unit key, hash 0xD73DE36E, next entry 60 bytes on
    0x09, 0x00,  0x04, 0x00,  0x6E, 0xE3, 0x3D, 0xD7,  0x3C, 0x00, 0x00, 0x00,
    'f', 0, 'o', 0, 'n', 0, 't', 0,
    0x03, 0x52, 0xE3, 0x0B,  0x91, 0x8F,  0xCE, 0x11,  0x9D, 0xE3, 0x00, 0xAA, 0x00, 0x4B, 0xB8, 0x51,
    0x01,  0x00, 0x00,  0x02,  0xBC, 0x02,  // version 1, charset 0, italic, weight 700
    0x44, 0x42, 0x01, 0x00,  0x0D,          // size 82500, name of 13 bytes
    'M', 'S', ' ', 'S', 'a', 'n', 's', ' ', 'S', 'e', 'r', 'i', 'f',
    // byte 112: integer, 12-unit key, hash 0x27902377, back 96 bytes to the first entry
    0x03, 0x00,  0x0C, 0x00,  0x77, 0x23, 0x90, 0x27,  0xA0, 0xFF, 0xFF, 0xFF,
    'm', 0, 'o', 0, 'u', 0, 's', 0, 'e', 0, 'p', 0, 'o', 0, 'i', 0, 'n', 0, 't', 0, 'e', 0, 'r', 0,
    0x63, 0x00, 0x00, 0x00,
});
// clang-format on

FontDesc fixtureFont() {
    // Weight 700 and italic match the weight and style bytes of the fixture's font entry; the
    // other style flags stay false.
    FontDesc f{QStringLiteral("MS Sans Serif"), 82500, 700, 0};
    f.italic = true;
    return f;
}

// Entries are encoded in insertion order with lower-cased keys, so setting Caption, Font and
// MousePointer in this order must give the fixture exactly; comparing hex strings makes any
// mismatch readable in the test output.
TEST(StoreCodec, EncodesTheHandWrittenStoreByteForByte) {
    PropertyBag bag;
    bag.set(QStringLiteral("Caption"), QStringLiteral("15"));
    bag.set(QStringLiteral("Font"), makeFont(fixtureFont()));
    bag.set(QStringLiteral("MousePointer"), std::int32_t{99});
    const auto encoded = encodeStore(bag);
    ASSERT_TRUE(encoded) << encoded.error.toStdString();
    EXPECT_EQ(encoded.value->toHex(' '), Fixture.toHex(' '));
}

TEST(StoreCodec, DecodesTheHandWrittenStore) {
    const auto decoded = decodeStore(Fixture);
    ASSERT_TRUE(decoded) << decoded.error.toStdString();
    const auto& entries = decoded.value->entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].first, "caption");
    EXPECT_EQ(std::get<QString>(entries[0].second), "15");
    EXPECT_EQ(entries[1].first, "font");
    EXPECT_EQ(std::get<FontPtr>(entries[1].second)->desc(), fixtureFont());
    EXPECT_EQ(entries[2].first, "mousepointer");
    EXPECT_EQ(std::get<std::int32_t>(entries[2].second), 99);
    // The decoded bag also ignores case on lookup, and the default 0 is not used because the key
    // exists.
    EXPECT_EQ(decoded.value->read(QStringLiteral("MOUSEPOINTER"), 0), Value(99));
}

// Both header lengths count the bytes after the first 8, so a store without entries has 8 in each
// and is 16 bytes long.
TEST(StoreCodec, AStoreWithoutEntriesIsItsHeader) {
    const QByteArray empty =
        bytesOf({0x4C, 0x42, 0x09, 0, 8, 0, 0, 0, 0x93, 0xB2, 0, 0, 8, 0, 0, 0});
    EXPECT_EQ(*encodeStore(PropertyBag()).value, empty);
    const auto decoded = decodeStore(empty);
    ASSERT_TRUE(decoded) << decoded.error.toStdString();
    EXPECT_TRUE(decoded.value->entries().empty());
}

TEST(StoreCodec, EveryValueKindComesBack) {
    FontDesc symbol{QStringLiteral("Wingdings"), 97500, 700, 2};
    symbol.underline = true;
    symbol.strikethrough = true;
    // Negative size, weight and charset and a non-ASCII Latin-1 name check that these fields come
    // back exactly as given.
    FontDesc latin{QStringLiteral("Caf\u00E9"), -1, -3, -2};
    const QByteArray bitmap = testing::bitmapFile(36, 22, 0xDCA546);
    const QByteArray cursor = testing::cursorFile(12, 2);
    PropertyBag bag;
    bag.set("int", std::int32_t{-2147483640});
    bag.set("zero", std::int32_t{0});
    bag.set("yes", true);
    bag.set("no", false);
    bag.set("empty text", QString());
    bag.set("arrow", QStringLiteral("\u00D7"));
    // The book character lies outside the basic plane, so this text holds a surrogate pair as well
    // as single-unit characters.
    bag.set("tagalog", QStringLiteral("Mga Gawa & \U0001F4D6 \u00F1"));
    bag.set("symbol", makeFont(symbol));
    bag.set("latin", makeFont(latin));
    bag.set("no font", FontPtr());
    bag.set("no picture", PicturePtr());
    bag.set("empty picture", Picture::makeEmpty());
    bag.set("bitmap", Picture::fromFile(bitmap));
    bag.set("cursor", Picture::fromFile(cursor));

    const auto encoded = encodeStore(bag);
    ASSERT_TRUE(encoded) << encoded.error.toStdString();
    const auto decoded = decodeStore(*encoded.value);
    ASSERT_TRUE(decoded) << decoded.error.toStdString();
    const PropertyBag& back = *decoded.value;
    // Decoding keeps the entry order of the encoded bag.
    ASSERT_EQ(back.entries().size(), bag.entries().size());
    for (std::size_t i = 0; i < bag.entries().size(); ++i)
        EXPECT_EQ(back.entries()[i].first, bag.entries()[i].first);

    // The brace default is an empty Value, so a lost entry reads as a mismatch instead of quietly
    // matching a default.
    auto get = [&](const char* key) { return back.read(QString::fromUtf8(key), {}); };
    for (const char* key : {"int", "zero", "yes", "no", "empty text", "arrow", "tagalog"})
        EXPECT_EQ(get(key), bag.read(QString::fromUtf8(key), {})) << key;
    EXPECT_EQ(std::get<FontPtr>(get("symbol"))->desc(), symbol);
    EXPECT_EQ(std::get<FontPtr>(get("latin"))->desc(), latin);
    // A none carries no kind in the store: it comes back as a none picture.
    EXPECT_EQ(get("no font"), Value(PicturePtr()));
    EXPECT_EQ(get("no picture"), Value(PicturePtr()));
    // An empty picture comes back as a non-null object without an image, unlike the null picture
    // above.
    const auto empty = std::get<PicturePtr>(get("empty picture"));
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->hasImage());
    const auto skin = std::get<PicturePtr>(get("bitmap"));
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->type(), Picture::Type::Bitmap);
    // The picture keeps the exact bytes of its source file, and its decoded image has the bitmap's
    // 36 by 22 size.
    EXPECT_EQ(skin->file(), bitmap);
    EXPECT_EQ(skin->image().size(), QSize(36, 22));
    const auto hand = std::get<PicturePtr>(get("cursor"));
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->type(), Picture::Type::Cursor);
    EXPECT_EQ(hand->file(), cursor);
    EXPECT_EQ(hand->hotSpot(), QPoint(12, 2));

    // Encoding the decoded bag again must give identical bytes, so nothing was lost or reordered
    // on the way back.
    const auto again = encodeStore(back);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again.value, *encoded.value);
}

TEST(StoreCodec, PicturesWithAFileReferToTheTableThatHoldsThem) {
    const QByteArray skin = testing::bitmapFile(3, 2, 0x102030);
    // Registering a cursor file first puts it at index 0, so the skin file gets index 1, which the
    // table built below and the short-table case depend on.
    PictureTableWriter writer;
    writer.indexOf(testing::cursorFile(1, 1));  // the table already holds another file
    PropertyBag bag;
    bag.set("skinup", Picture::fromFile(skin));
    bag.set("caption", QStringLiteral("7"));
    bag.set("skinover", Picture::fromFile(skin));  // another object, equal file
    bag.set("skindown", Picture::makeEmpty());
    bag.set("skinfocus", PicturePtr());
    // With a writer, the two skin pictures share one table entry, the empty and null pictures add
    // no file, and the store keeps only an index, not the file bytes.
    const auto encoded = encodeStore(bag, &writer);
    ASSERT_TRUE(encoded) << encoded.error.toStdString();
    ASSERT_EQ(writer.files().size(), 2u);
    EXPECT_EQ(writer.files()[1], skin);
    EXPECT_FALSE(encoded.value->contains(skin));

    // The table is built in the writer's order, so index 1 decodes to the skin.
    const PictureTable table{Picture::fromFile(writer.files()[0]), Picture::fromFile(skin)};
    const auto decoded = decodeStore(*encoded.value, &table);
    ASSERT_TRUE(decoded) << decoded.error.toStdString();
    const PropertyBag& back = *decoded.value;
    ASSERT_EQ(back.entries().size(), bag.entries().size());
    for (std::size_t i = 0; i < bag.entries().size(); ++i)
        EXPECT_EQ(back.entries()[i].first, bag.entries()[i].first);
    // Both keys decode to the very same table object, not to copies of it.
    EXPECT_EQ(std::get<PicturePtr>(back.read("skinup", {})), table[1]);
    EXPECT_EQ(std::get<PicturePtr>(back.read("skinover", {})), table[1]);
    EXPECT_EQ(back.read("caption", {}), Value(QStringLiteral("7")));
    const auto empty = std::get<PicturePtr>(back.read("skindown", {}));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->type(), Picture::Type::Empty);
    EXPECT_EQ(back.read("skinfocus", {}), Value(PicturePtr()));
    // Encoding the decoded bag with the same writer finds the skin already registered, so the
    // bytes match and the table does not grow.
    EXPECT_EQ(*encodeStore(back, &writer).value, *encoded.value);
    EXPECT_EQ(writer.files().size(), 2u);

    // A one-entry table puts index 1 out of range, and a null table leaves a shared-picture index
    // with nothing to resolve against.
    const PictureTable shortTable{table[0]};
    const struct {
        const char* name;
        const PictureTable* table;
        const char* error;
    } cases[] = {
        {"no table", nullptr, "a shared picture outside a layout"},
        {"index past the table", &shortTable, "shared picture 1 is past the 1"},
    };
    for (const auto& c : cases) {
        const auto result = decodeStore(*encoded.value, c.table);
        EXPECT_FALSE(result) << c.name;
        EXPECT_TRUE(result.error.contains(QLatin1String(c.error)))
            << c.name << ": " << result.error.toStdString();
    }
}

// Each value is put alone into a bag, and encoding must fail with an error text that contains the
// expected words: an empty Value, text that is not valid UTF-16, a font name outside Latin-1 or
// 256 characters long, and a picture that holds an image but no file bytes.
TEST(StoreCodec, RefusesValuesTheFormatCannotHold) {
    const struct {
        const char* name;
        Value value;
        const char* error;
    } cases[] = {
        {"empty value", std::monostate(), "empty value"},
        {"lone surrogate", QString(QChar(0xD800)), "UTF-16"},
        {"font name outside Latin-1", makeFont({QStringLiteral("\u5B57\u4F53")}), "Latin-1"},
        {"font name too long", makeFont({QString(256, u'x')}), "too long"},
        {"picture without a file",
         std::make_shared<const Picture>(Picture::Type::Bitmap, QByteArray(),
                                         QImage(2, 2, QImage::Format_RGB32), QPoint()),
         "no file"},
    };
    for (const auto& c : cases) {
        PropertyBag bag;
        bag.set("key", c.value);
        const auto encoded = encodeStore(bag);
        EXPECT_FALSE(encoded) << c.name;
        EXPECT_TRUE(encoded.error.contains(QLatin1String(c.error)))
            << c.name << ": " << encoded.error.toStdString();
    }
}

// Builds a bag from Latin-1 keys in the given order and returns its encoding, as a base for the
// damage cases below.
QByteArray encoded(std::initializer_list<std::pair<const char*, Value>> values) {
    PropertyBag bag;
    for (const auto& [key, value] : values) bag.set(QString::fromLatin1(key), value);
    return *encodeStore(bag).value;
}

void put16(QByteArray& b, int at, quint16 v) {
    qToLittleEndian(v, b.data() + at);
}
void put32(QByteArray& b, int at, quint32 v) {
    qToLittleEndian(v, b.data() + at);
}
// Writes the size minus 8 into both header length fields, at bytes 4 and 12, so a case that
// shortens the store passes the length checks and fails on whatever it damaged next.
void setLength(QByteArray& b) {
    put32(b, 4, b.size() - 8);
    put32(b, 12, b.size() - 8);
}

TEST(StoreCodec, RejectsMalformedStores) {
    // Byte positions refer to the hand-written store above unless a case builds its own.
    const QByteArray twoKeys = encoded({{"a", 1}, {"b", 2}});                // entries at 16 and 36
    const QByteArray boolean = encoded({{"enabled", false}});                // value at 42
    const QByteArray picture = encoded({{"skinup", Picture::makeEmpty()}});  // form at 56
    // A bitmap whose file bytes are no readable image: the case expects it to encode because it
    // has a file, and only decoding, which reads the file, fails on it.
    const QByteArray junkPicture =
        encoded({{"skinup", std::make_shared<const Picture>(Picture::Type::Bitmap, "BMjunk",
                                                            QImage(), QPoint())}});
    // Each entry starts with a 2-byte type, a 2-byte key length in UTF-16 units, a 4-byte hash and
    // a 4-byte signed offset to the next entry, followed by the key. For the caption entry these
    // fields sit at 16, 18, 20, 24 and 28. So put16 at 114 claims 32767 units, 65534 bytes, for
    // mousepointer's key. An offset of 96 at 24 jumps from 16 past the font entry at 52 to 112,
    // and -60 at 120 leads back to 52 instead of 16.
    const struct {
        const char* name;
        QByteArray base;
        std::function<void(QByteArray&)> damage;
        const char* error;
    } cases[] = {
        {"nothing", Fixture, [](QByteArray& b) { b.clear(); }, "too short"},
        {"truncated header", Fixture, [](QByteArray& b) { b.truncate(12); }, "too short"},
        {"first constant", Fixture, [](QByteArray& b) { b[0] = 0x4D; }, "not a store"},
        {"second constant", Fixture, [](QByteArray& b) { b[9] = 0; }, "not a store"},
        {"lengths disagree", Fixture, [](QByteArray& b) { b[12] = 0x94; }, "disagree"},
        {"truncated entries", Fixture, [](QByteArray& b) { b.chop(4); }, "does not match"},
        {"trailing bytes", Fixture, [](QByteArray& b) { b.append(4, '\0'); }, "does not match"},
        {"length not a multiple of 4", Fixture,
         [](QByteArray& b) {
             // Dropping 2 bytes and fixing both lengths leaves a consistent header whose length,
             // 142, is not a multiple of 4.
             b.chop(2);
             setLength(b);
         },
         "multiple of 4"},
        {"entry cut short", Fixture,
         [](QByteArray& b) {
             // Dropping the last 4 bytes, which hold mousepointer's integer 99, and fixing the
             // lengths makes that entry's value run past the end.
             b.chop(4);
             setLength(b);
         },
         "integer (4 bytes) runs past the end"},
        {"unknown type", Fixture, [](QByteArray& b) { b[16] = 5; }, "unknown value type 5"},
        {"empty key", Fixture, [](QByteArray& b) { put16(b, 18, 0); }, "key is empty"},
        {"key overruns", Fixture, [](QByteArray& b) { put16(b, 114, 0x7FFF); },
         "key (65534 bytes) runs past"},
        {"key not lower case", Fixture, [](QByteArray& b) { b[28] = 'C'; }, "not lower case"},
        {"key hash wrong", Fixture, [](QByteArray& b) { b[20] ^= 1; }, "hash"},
        {"key lone surrogate", Fixture, [](QByteArray& b) { put16(b, 28, 0xDC00); },
         "key is not well-formed"},
        {"huge text count", Fixture, [](QByteArray& b) { put32(b, 42, 0xFFFFFFFF); }, "runs past"},
        {"text lone surrogate", Fixture, [](QByteArray& b) { put16(b, 46, 0xD800); },
         "text is not well-formed"},
        {"non-zero padding", Fixture, [](QByteArray& b) { b[51] = 1; }, "padding"},
        {"wrong class id", Fixture, [](QByteArray& b) { b[72] = 0x05; }, "unknown object class"},
        {"font version", Fixture, [](QByteArray& b) { b[88] = 2; }, "font version 2"},
        {"font style flags", Fixture, [](QByteArray& b) { b[91] = 0x03; }, "style flags 0x3"},
        {"font name overruns", Fixture, [](QByteArray& b) { b[98] = 0x7F; },
         "font name (127 bytes)"},
        {"offset misaligned", Fixture, [](QByteArray& b) { put32(b, 24, 37); },
         "not a multiple of 4"},
        {"offset beyond the end", Fixture, [](QByteArray& b) { put32(b, 24, 0x1000); }, "outside"},
        {"offset before the start", Fixture, [](QByteArray& b) { put32(b, 24, -0x1000); },
         "outside"},
        {"ring closes early", Fixture, [](QByteArray& b) { put32(b, 24, 0); }, "before the end"},
        {"offset skips an entry", Fixture, [](QByteArray& b) { put32(b, 24, 96); }, "next entry"},
        {"ring never returns", Fixture, [](QByteArray& b) { put32(b, 120, -60); }, "not back"},
        {"key twice", twoKeys,
         [&twoKeys](QByteArray& b) {
             // Renaming the second key from b to a and copying the first entry's hash from byte 20
             // into the second entry's hash at 40 keeps the key and hash checks passing, so
             // decoding reaches the duplicate check.
             b[48] = 'a';
             b.replace(40, 4, twoKeys.mid(20, 4));
         },
         "appears twice"},
        {"boolean neither 0 nor -1", boolean, [](QByteArray& b) { put16(b, 42, 5); }, "boolean 5"},
        {"picture tag", picture, [](QByteArray& b) { b[56] = 'L'; }, "\"lt\""},
        {"picture overruns", picture, [](QByteArray& b) { put32(b, 60, 0x7FFFFFFF); },
         "picture file"},
        {"picture not an image", junkPicture, [](QByteArray&) {}, "picture: "},
    };
    // Each case damages its own copy of the base bytes, so no case sees another's damage, and the
    // error is matched as a substring.
    for (const auto& c : cases) {
        QByteArray bytes = c.base;
        c.damage(bytes);
        const auto decoded = decodeStore(bytes);
        EXPECT_FALSE(decoded) << c.name;
        EXPECT_TRUE(decoded.error.contains(QLatin1String(c.error)))
            << c.name << ": " << decoded.error.toStdString();
    }
}

}  // namespace
}  // namespace lirawen
