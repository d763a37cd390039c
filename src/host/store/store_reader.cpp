// Reading a store. Every length and offset is checked against the bytes given before it is
// used, so a damaged store yields an error and never a read outside them.
#include <algorithm>
#include <vector>

#include "host/store/store_codec.h"
#include "host/store/store_format.h"

namespace lirawen {

namespace {

using namespace store_format;

struct Malformed {
    QString message;
};

[[noreturn]] void malformed(qsizetype at, const QString& why) {
    throw Malformed{QStringLiteral("at byte %1: %2").arg(at).arg(why)};
}

class Reader {
  public:
    Reader(QByteArrayView bytes, const PictureTable* table) : bytes_(bytes), table_(table) {}

    const PictureTable* table() const { return table_; }

    qsizetype pos() const { return pos_; }
    qsizetype size() const { return bytes_.size(); }
    qsizetype left() const { return bytes_.size() - pos_; }
    // Steps back over bytes just taken, to read them again another way.
    void rewind(qsizetype count) { pos_ -= count; }

    std::uint8_t u8(const char* what) { return static_cast<std::uint8_t>(take(1, what)[0]); }
    std::uint16_t u16(const char* what) { return number<std::uint16_t>(what); }
    std::uint32_t u32(const char* what) { return number<std::uint32_t>(what); }

    // The next `count` bytes; `count` may be anything a field held.
    QByteArrayView take(std::int64_t count, const char* what) {
        if (count < 0 || count > left())
            malformed(pos_, QStringLiteral("the %1 (%2 bytes) runs past the end of the store")
                                .arg(QLatin1String(what))
                                .arg(count));
        const QByteArrayView view = bytes_.sliced(pos_, count);
        pos_ += count;
        return view;
    }

    QString utf16(std::int64_t units, const char* what) {
        const QByteArrayView raw = take(units * 2, what);
        QString text(units, Qt::Uninitialized);
        QChar* out = text.data();
        for (qsizetype i = 0; i < units; ++i)
            out[i] = QChar(qFromLittleEndian<quint16>(raw.data() + 2 * i));
        if (!QStringView(text).isValidUtf16())
            malformed(pos_ - raw.size(),
                      QStringLiteral("the %1 is not well-formed UTF-16").arg(QLatin1String(what)));
        return text;
    }

  private:
    template <typename T>
    T number(const char* what) {
        return qFromLittleEndian<T>(take(sizeof(T), what).data());
    }

    QByteArrayView bytes_;
    const PictureTable* table_;
    qsizetype pos_ = 0;
};

FontPtr readFont(Reader& r) {
    const qsizetype at = r.pos();
    if (const auto version = r.u8("font version"); version != FontVersion)
        malformed(at, QStringLiteral("font version %1 is not %2").arg(version).arg(FontVersion));
    FontDesc f;
    f.charset = static_cast<std::int16_t>(r.u16("font character set"));
    const auto flags = r.u8("font style");
    if (flags & ~FontFlagsKnown)
        malformed(r.pos() - 1, QStringLiteral("unknown font style flags 0x%1").arg(flags, 0, 16));
    f.italic = flags & FontItalic;
    f.underline = flags & FontUnderline;
    f.strikethrough = flags & FontStrikethrough;
    f.weight = static_cast<std::int16_t>(r.u16("font weight"));
    f.sizeTenThousandths = static_cast<std::int32_t>(r.u32("font size"));
    const auto nameLength = r.u8("font name length");
    f.name = QString::fromLatin1(r.take(nameLength, "font name"));
    return makeFont(std::move(f));
}

PicturePtr readPicture(Reader& r) {
    const qsizetype at = r.pos();
    if (r.u32("picture tag") != PictureTag)
        malformed(at, QStringLiteral("the picture does not start with \"lt\""));
    const std::uint32_t length = r.u32("picture length");
    const QByteArrayView file = r.take(length, "picture file");
    if (length == 0) return Picture::makeEmpty();
    QString why;
    PicturePtr picture = Picture::fromFile(file.toByteArray(), &why);
    if (!picture) malformed(at + 8, QStringLiteral("picture: ") + why);
    return picture;
}

PicturePtr readSharedPicture(Reader& r) {
    const qsizetype at = r.pos();
    if (!r.table()) malformed(at, QStringLiteral("a shared picture outside a layout"));
    const std::uint32_t index = r.u32("shared picture index");
    if (index >= r.table()->size())
        malformed(at, QStringLiteral("shared picture %1 is past the %2 of the picture table")
                          .arg(index)
                          .arg(r.table()->size()));
    return (*r.table())[index];
}

Value readObject(Reader& r) {
    const qsizetype at = r.pos();
    const QByteArrayView id = r.take(ClassIdSize, "class id");
    static const QByteArray None(ClassIdSize, '\0');
    static const QByteArray FontId = classIdBytes(FontClass);
    static const QByteArray PictureId = classIdBytes(PictureClass);
    static const QByteArray SharedPictureId = classIdBytes(SharedPictureClass);
    if (id == None) return PicturePtr();
    if (id == FontId) return readFont(r);
    if (id == PictureId) return readPicture(r);
    if (id == SharedPictureId) return readSharedPicture(r);
    malformed(at, QStringLiteral("unknown object class %1")
                      .arg(QString::fromLatin1(id.toByteArray().toHex())));
}

// A well-formed lower-case key with its hash.
struct KnownKey {
    QByteArray raw;  // as stored: UTF-16LE
    QString text;
    std::uint32_t hash;
};

// Stores repeat the same few keys: each is read, checked and hashed once on a thread, and later
// stores share its text. Bounded, so that arbitrary input cannot make it grow.
constexpr std::size_t MaxKnownKeys = 64;
thread_local std::vector<KnownKey> knownKeys;

// The key of the entry at `start`, whose header gave its length and hash. The stored hash picks
// out a known key cheaply; a key not known yet is checked in full before it is kept.
const KnownKey& readKey(Reader& r, std::uint16_t length, std::uint32_t hash, qsizetype start) {
    const QByteArrayView raw = r.take(qsizetype{length} * 2, "key");
    std::vector<KnownKey>& keys = knownKeys;
    for (const KnownKey& known : keys)
        if (known.hash == hash && known.raw == raw) return known;
    r.rewind(raw.size());
    QString text = r.utf16(length, "key");
    if (text != text.toLower())
        malformed(start, QStringLiteral("key \"%1\" is not lower case").arg(text));
    if (keyHash(text) != hash)
        malformed(start, QStringLiteral("the hash of key \"%1\" is wrong").arg(text));
    if (keys.size() == MaxKnownKeys) keys.erase(keys.begin());
    return keys.emplace_back(KnownKey{raw.toByteArray(), std::move(text), hash});
}

Value readValue(Reader& r, std::uint16_t type) {
    const qsizetype at = r.pos();
    switch (type) {
        case Integer:
            return static_cast<std::int32_t>(r.u32("integer"));
        case Boolean: {
            const std::uint16_t b = r.u16("boolean");
            if (b != 0 && b != 0xFFFF)
                malformed(at, QStringLiteral("boolean %1 is neither 0 nor -1").arg(qint16(b)));
            return b != 0;
        }
        case Text:
            return r.utf16(r.u32("text length"), "text");
        case Object:
            return readObject(r);
        default:
            malformed(at, QStringLiteral("unknown value type %1").arg(type));
    }
}

// Reads the entry at the reader's position and checks that its offset leads on to the entry
// that follows it or, for the last one, back to the first.
void readEntry(Reader& r, PropertyBag& bag) {
    const qsizetype start = r.pos();
    const std::uint16_t type = r.u16("value type");
    const std::uint16_t keyLength = r.u16("key length");
    const std::uint32_t hash = r.u32("key hash");
    const auto offset = static_cast<std::int32_t>(r.u32("entry offset"));
    if (keyLength == 0) malformed(start, QStringLiteral("the key is empty"));
    const KnownKey& key = readKey(r, keyLength, hash, start);
    // Every key read is in lower case, so a key read twice is the same text.
    if (std::any_of(bag.entries().begin(), bag.entries().end(),
                    [&](const PropertyBag::Entry& e) { return e.first == key.text; }))
        malformed(start, QStringLiteral("key \"%1\" appears twice").arg(key.text));
    Value value = readValue(r, type);
    while (r.pos() % Alignment != 0)
        if (r.u8("padding") != 0) malformed(r.pos() - 1, QStringLiteral("non-zero padding"));

    const std::int64_t target = std::int64_t{start} + offset;
    const qsizetype end = r.pos();
    if (offset % Alignment != 0)
        malformed(start, QStringLiteral("offset %1 is not a multiple of 4").arg(offset));
    if (end == r.size()) {
        if (target != HeaderSize)
            malformed(start, QStringLiteral("the last entry's offset leads to byte %1, not back to "
                                            "the first entry")
                                 .arg(target));
    } else if (target == HeaderSize) {
        malformed(start, QStringLiteral("the offsets lead back to the first entry before the end"));
    } else if (target < HeaderSize || target >= r.size()) {
        malformed(start, QStringLiteral("offset %1 leads outside the entries").arg(offset));
    } else if (target != end) {
        malformed(start, QStringLiteral("offset %1 does not lead to the next entry").arg(offset));
    }
    bag.append(key.text, std::move(value));
}

// How many entries the chain of offsets passes before it leads back to the first, counting at
// most as many as the bytes could hold; only a guide for reserving room, checked by nothing.
std::size_t entryCount(QByteArrayView bytes) {
    constexpr qsizetype SmallestEntry = 16;
    const qsizetype most = (bytes.size() - HeaderSize) / SmallestEntry;
    std::size_t count = 0;
    for (qsizetype at = HeaderSize;
         at >= HeaderSize && at + SmallestEntry <= bytes.size() && qsizetype(count) < most;) {
        ++count;
        at += static_cast<std::int32_t>(qFromLittleEndian<std::uint32_t>(bytes.data() + at + 8));
        if (at == HeaderSize) break;
    }
    return count;
}

}  // namespace

StoreResult<PropertyBag> decodeStore(QByteArrayView bytes, const PictureTable* table) {
    try {
        Reader r(bytes, table);
        if (r.size() < HeaderSize)
            malformed(0, QStringLiteral("%1 bytes are too short for a store").arg(r.size()));
        if (r.u32("") != HeaderMagic) malformed(0, QStringLiteral("not a store"));
        const std::uint32_t length = r.u32("");
        if (r.u32("") != HeaderMagic2) malformed(8, QStringLiteral("not a store"));
        if (const std::uint32_t again = r.u32(""); again != length)
            malformed(12,
                      QStringLiteral("the lengths disagree (%1 and %2)").arg(length).arg(again));
        if (std::int64_t{length} + LengthBase != r.size())
            malformed(4, QStringLiteral("length %1 does not match the %2 bytes of the store")
                             .arg(length)
                             .arg(r.size()));
        if (r.size() % Alignment != 0)
            malformed(4, QStringLiteral("length %1 is not a multiple of 4").arg(length));
        PropertyBag bag;
        bag.reserve(entryCount(bytes));
        while (r.left() > 0) readEntry(r, bag);
        return {std::move(bag), {}};
    } catch (const Malformed& e) {
        return {std::nullopt, e.message};
    }
}

std::optional<qsizetype> storeSize(QByteArrayView bytes) {
    if (bytes.size() < HeaderSize) return std::nullopt;
    const auto* p = bytes.data();
    const std::uint32_t length = qFromLittleEndian<std::uint32_t>(p + 4);
    if (qFromLittleEndian<std::uint32_t>(p) != HeaderMagic ||
        qFromLittleEndian<std::uint32_t>(p + 8) != HeaderMagic2 ||
        qFromLittleEndian<std::uint32_t>(p + 12) != length)
        return std::nullopt;
    const std::int64_t size = std::int64_t{length} + LengthBase;
    if (size > bytes.size()) return std::nullopt;
    return static_cast<qsizetype>(size);
}

}  // namespace lirawen
