// Writing a store. Reading is in store_reader.cpp.
#include <type_traits>
#include <vector>

#include "host/store/store_codec.h"
#include "host/store/store_format.h"

namespace lirawen {

namespace {

using namespace store_format;

// Thrown by refuse and caught only in encodeStore, where its message becomes the result's error.
struct Unencodable {
    QString message;
};

// Collects the store's bytes in little-endian order and carries the optional picture table, which
// makes writePicture choose the shared form.
class Writer {
  public:
    explicit Writer(PictureTableWriter* table) : table_(table) {}

    PictureTableWriter* table() const { return table_; }

    void u8(std::uint8_t v) { bytes_.append(static_cast<char>(v)); }
    void u16(std::uint16_t v) { append(v); }
    void u32(std::uint32_t v) { append(v); }
    void raw(const QByteArray& b) { bytes_.append(b); }
    void utf16(QStringView s) {
        for (QChar c : s) u16(c.unicode());
    }
    // Zero-fills to a multiple of 4. Because the header is 16 bytes and each entry ends here,
    // every entry starts aligned. For example, size 27 gets one zero byte.
    void pad() {
        while (bytes_.size() % Alignment != 0) u8(0);
    }
    // Overwrites 4 already-written bytes in place, so `at` must lie inside a field written earlier
    // as a placeholder.
    void patch32(qsizetype at, std::uint32_t v) {
        qToLittleEndian(v, reinterpret_cast<uchar*>(bytes_.data()) + at);
    }
    qsizetype size() const { return bytes_.size(); }
    QByteArray take() { return std::move(bytes_); }

  private:
    template <typename T>
    void append(T v) {
        char b[sizeof(T)];
        qToLittleEndian(v, b);
        bytes_.append(b, sizeof(T));
    }

    PictureTableWriter* table_;
    QByteArray bytes_;
};

[[noreturn]] void refuse(const QString& key, const QString& why) {
    throw Unencodable{QStringLiteral("\"%1\": %2").arg(key, why)};
}

void writeFont(Writer& w, const FontDesc& f, const QString& key) {
    // The name length is written as one byte, so 255 is the most it can hold.
    if (f.name.size() > FontNameMax) refuse(key, QStringLiteral("the font name is too long"));
    const QByteArray name = f.name.toLatin1();
    // Characters outside Latin-1 do not survive toLatin1, so a round trip that differs reveals
    // them.
    if (QString::fromLatin1(name) != f.name)
        refuse(key, QStringLiteral("the font name is not Latin-1 text"));
    w.raw(classIdBytes(FontClass));
    w.u8(FontVersion);
    w.u16(static_cast<std::uint16_t>(f.charset));
    w.u8((f.italic ? FontItalic : 0) | (f.underline ? FontUnderline : 0) |
         (f.strikethrough ? FontStrikethrough : 0));
    w.u16(static_cast<std::uint16_t>(f.weight));
    w.u32(static_cast<std::uint32_t>(f.sizeTenThousandths));
    w.u8(static_cast<std::uint8_t>(name.size()));
    w.raw(name);
}

void writePicture(Writer& w, const Picture& p, const QString& key) {
    // Only the file is stored; a picture made without one would come back empty.
    if (p.file().isEmpty() && p.hasImage())
        refuse(key, QStringLiteral("the picture has an image but no file to store"));
    // With a table, a repeated file gets the index it was first given, so each file is written
    // once in the table. Without a table, or with no file, the picture is written inline; an empty
    // file gives length 0, which reads back as an empty picture.
    if (w.table() && !p.file().isEmpty()) {
        w.raw(classIdBytes(SharedPictureClass));
        w.u32(w.table()->indexOf(p.file()));
        return;
    }
    w.raw(classIdBytes(PictureClass));
    w.u32(PictureTag);
    w.u32(static_cast<std::uint32_t>(p.file().size()));
    w.raw(p.file());
}

void writeNone(Writer& w) {
    // Only the null class id is written, so a null font and a null picture encode the same way.
    w.raw(QByteArray(ClassIdSize, '\0'));
}

ValueType typeOf(const Value& value, const QString& key) {
    // A null FontPtr or PicturePtr is still an Object, because the pointer's type decides the code
    // and not its content. Every other alternative reaches refuse.
    return std::visit(
        [&](const auto& v) -> ValueType {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int32_t>) return Integer;
            if constexpr (std::is_same_v<T, bool>) return Boolean;
            if constexpr (std::is_same_v<T, QString>) return Text;
            if constexpr (std::is_same_v<T, FontPtr> || std::is_same_v<T, PicturePtr>)
                return Object;
            refuse(key, QStringLiteral("an empty value cannot be stored"));
        },
        value);
}

void writeValue(Writer& w, const Value& value, const QString& key) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::int32_t>) {
                w.u32(static_cast<std::uint32_t>(v));
            } else if constexpr (std::is_same_v<T, bool>) {
                w.u16(v ? 0xFFFF : 0);
            } else if constexpr (std::is_same_v<T, QString>) {
                if (!QStringView(v).isValidUtf16())
                    refuse(key, QStringLiteral("the text is not well-formed UTF-16"));
                // The count is in UTF-16 units, not bytes.
                w.u32(static_cast<std::uint32_t>(v.size()));
                w.utf16(v);
            } else if constexpr (std::is_same_v<T, FontPtr>) {
                v ? writeFont(w, v->desc(), key) : writeNone(w);
            } else if constexpr (std::is_same_v<T, PicturePtr>) {
                v ? writePicture(w, *v, key) : writeNone(w);
            }
        },
        value);
}

}  // namespace

std::uint32_t PictureTableWriter::indexOf(const QByteArray& file) {
    if (const auto it = indices_.constFind(file); it != indices_.cend()) return *it;
    // A new file's index is its position in files(). For example, files A, B, A get indices 0, 1,
    // 0.
    const auto index = static_cast<std::uint32_t>(files_.size());
    indices_.insert(file, index);
    files_.push_back(file);
    return index;
}

StoreResult<QByteArray> encodeStore(const PropertyBag& bag, PictureTableWriter* table) {
    try {
        Writer w(table);
        // This is a placeholder for the header, whose length is known only after all entries are
        // written.
        w.raw(QByteArray(HeaderSize, '\0'));
        std::vector<qsizetype> starts;
        for (const auto& [key, value] : bag.entries()) {
            if (key.isEmpty()) refuse(key, QStringLiteral("an empty key cannot be stored"));
            if (key.size() > 0xFFFF) refuse(key, QStringLiteral("the key is too long"));
            if (!QStringView(key).isValidUtf16())
                refuse(key, QStringLiteral("the key is not well-formed UTF-16"));
            starts.push_back(w.size());
            // Typing the value here also refuses an unstorable value before any of it is written.
            w.u16(typeOf(value, key));
            w.u16(static_cast<std::uint16_t>(key.size()));
            w.u32(keyHash(key));
            w.u32(0);  // the offset to the next entry, set once all are placed
            w.utf16(key);
            writeValue(w, value, key);
            w.pad();
        }
        for (std::size_t i = 0; i < starts.size(); ++i) {
            // The last entry leads back to the first. For example, starts 16, 40, 64 give offsets
            // 24, 24 and -48, the last stored as its two's-complement u32. A single entry gets
            // offset 0.
            const qsizetype next = i + 1 < starts.size() ? starts[i + 1] : starts.front();
            // Byte 8 of an entry is its offset field, after the type, the key length and the hash.
            w.patch32(starts[i] + 8, static_cast<std::uint32_t>(next - starts[i]));
        }
        // The length excludes the first magic and itself. An empty bag gives 16 - 8 = 8.
        const auto length = static_cast<std::uint32_t>(w.size() - LengthBase);
        w.patch32(0, HeaderMagic);
        w.patch32(4, length);
        w.patch32(8, HeaderMagic2);
        w.patch32(12, length);
        return {w.take(), {}};
    } catch (const Unencodable& e) {
        return {std::nullopt, e.message};
    }
}

}  // namespace lirawen
