/*
 * Writes and reads a window's stored layout as one binary block. The block holds an eight-byte
 * header, a table of picture files, and the window's property store. Then come a placement count
 * and each placement's store, with a control's own store following a mark byte. Encoding builds
 * the stores first, so the picture table they fill can be written ahead of them. Decoding walks
 * the bytes with a Cursor that keeps the decoded pictures for later stores, and readWindow and
 * readPlacement check every host key. Damage throws the internal Missing, which decodeFormLayout
 * catches and returns as its error text.
 */
#include "host/forms/form_layout_codec.h"

#include <QtEndian>

namespace lirawen {

namespace {

// Every layout opens with these four bytes. Decoding rejects any block that does not start with
// them.
constexpr char Magic[4] = {'L', 'W', 'F', 'M'};
// Written little-endian into bytes 4 and 5 of the header. Decoding accepts this exact number only.
constexpr std::uint16_t Version = 2;
// The magic, the version and two zero bytes. The picture table starts right after them.
constexpr int HeaderSize = 8;
// Sits between a control placement's host store and its own store. Decoding requires it in exactly
// that spot.
constexpr char ControlStoreMark = 0x2D;
// Far more than any window holds; a count past it is damage, not a layout.
constexpr std::uint32_t MaxPlacements = 100000;

// The number stored under "kind". readPlacement rejects any other number.
enum class PlacementKind : std::int32_t { PictureBox = 0, Control = 1 };

// Every key written here is one that readWindow demands with the same kind, so a new field needs
// adding in both. The start-up position is stored as its enum number.
PropertyBag windowValues(const FormLayout& f) {
    PropertyBag bag;
    bag.set(QStringLiteral("name"), f.name);
    bag.set(QStringLiteral("caption"), f.caption);
    bag.set(QStringLiteral("startupposition"), static_cast<std::int32_t>(f.position));
    bag.set(QStringLiteral("clientleft"), f.clientLeft);
    bag.set(QStringLiteral("clienttop"), f.clientTop);
    bag.set(QStringLiteral("clientwidth"), f.clientWidth);
    bag.set(QStringLiteral("clientheight"), f.clientHeight);
    bag.set(QStringLiteral("backcolor"), static_cast<std::int32_t>(f.backColor));
    bag.set(QStringLiteral("icon"), f.icon);
    bag.set(QStringLiteral("font"), f.font);
    return bag;
}

// Writes the keys common to every placement, then the class for a control, or the back colour and
// border for anything else. readPlacement reads the same split, chosen by the kind number.
PropertyBag placementValues(const Placement& p) {
    const bool control = p.kind == Placement::Kind::Control;
    PropertyBag bag;
    bag.set(QStringLiteral("kind"), static_cast<std::int32_t>(control ? PlacementKind::Control
                                                                      : PlacementKind::PictureBox));
    bag.set(QStringLiteral("name"), p.name);
    bag.set(QStringLiteral("parent"), p.parent);
    bag.set(QStringLiteral("left"), p.left);
    bag.set(QStringLiteral("top"), p.top);
    bag.set(QStringLiteral("width"), p.width);
    bag.set(QStringLiteral("height"), p.height);
    bag.set(QStringLiteral("tooltiptext"), p.toolTip);
    bag.set(QStringLiteral("visible"), p.visible);
    if (control) {
        bag.set(QStringLiteral("class"), p.controlClass);
    } else {
        bag.set(QStringLiteral("backcolor"), static_cast<std::int32_t>(p.backColor));
        bag.set(QStringLiteral("borderstyle"), static_cast<std::int32_t>(p.border));
    }
    return bag;
}

// Reading the host's values: every key must be there with the expected kind.
struct Missing {
    // A whole sentence naming the place and the fault. It becomes decodeFormLayout's error text as
    // it stands.
    QString message;
};

// Where a value is missing: the window's own values, or a placement's by its index.
QString whereOf(int placement) {
    // -1 stands for the window, as readWindow passes it. Index 3, for example, gives "placement
    // 3".
    return placement < 0 ? QStringLiteral("the window")
                         : QStringLiteral("placement %1").arg(placement);
}

// Marked noreturn, so take and takeObject can end after calling it without a return value.
[[noreturn]] void missing(int placement, const QString& key) {
    throw Missing{
        QStringLiteral("%1: \"%2\" is missing or of the wrong kind").arg(whereOf(placement), key)};
}

// Keys are literals and the place is only put into words for an error: reading allocates little.
template <typename T>
T take(const PropertyBag& bag, const QString& key, int placement) {
    // An absent key reads as the empty default, which is no T, so it fails exactly like a value of
    // the wrong kind.
    const Value v = bag.read(key, Value());
    if (const T* value = std::get_if<T>(&v)) return *value;
    missing(placement, key);
}

// A picture or font entry may also hold none.
template <typename Ptr>
Ptr takeObject(const PropertyBag& bag, const QString& key, int placement) {
    const Value v = bag.read(key, Value());
    if (const Ptr* value = std::get_if<Ptr>(&v)) return *value;
    // A "none" stored as a null picture pointer is accepted under any object key, so a font entry
    // holding one reads as no font. A non-null picture under a font key still fails.
    if (const PicturePtr* none = std::get_if<PicturePtr>(&v); none && !*none) return nullptr;
    missing(placement, key);
}

// Reads the layout forward from just after the header. Every read compares against the bytes left
// and throws Missing rather than reading past the end. The pictures it decodes stay in its table
// for the stores that follow.
class Cursor {
  public:
    explicit Cursor(QByteArrayView bytes) : bytes_(bytes) {}

    qsizetype pos() const { return pos_; }
    qsizetype left() const { return bytes_.size() - pos_; }

    // Decodes each picture of the table once; the stores that follow refer to them.
    void pictureTable() {
        const std::uint32_t count = u32("picture count");
        // Each picture takes at least its length.
        if (count > left() / 4)
            throw Missing{
                QStringLiteral("the %1 pictures of the table run past the end").arg(count)};
        // The count was bounded by a quarter of the bytes left, since each picture takes at least
        // its four-byte length, so this reservation stays proportional to the input.
        table_.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            const QString what = QStringLiteral("picture %1 of the table").arg(i);
            const std::uint32_t length = u32("picture length");
            // Each file is padded with zeros to a multiple of four bytes. A length of 10, for
            // example, gives (10 + 3) / 4 * 4 = 12. The sum is done in 64 bits, so a length near
            // the 32-bit limit cannot wrap.
            const std::int64_t padded = (std::int64_t{length} + 3) / 4 * 4;
            if (padded > left()) throw Missing{what + QStringLiteral(" runs past the end")};
            // Only the file's own bytes, without the padding, are handed to Picture::fromFile.
            const QByteArrayView file = bytes_.sliced(pos_, length);
            // The padding bytes must be zero, as encodeFormLayout writes them.
            for (qsizetype at = pos_ + length; at < pos_ + padded; ++at)
                if (bytes_[at] != 0) throw Missing{what + QStringLiteral(": non-zero padding")};
            QString why;
            PicturePtr picture = Picture::fromFile(file.toByteArray(), &why);
            if (!picture)
                throw Missing{QStringLiteral("%1 at byte %2: %3").arg(what).arg(pos_).arg(why)};
            table_.push_back(std::move(picture));
            // The position moves past the file and its padding only once the picture is accepted,
            // so an error message gives the byte where that file starts.
            pos_ += padded;
        }
    }

    // `what` names the store, and is only asked for when the store is damaged.
    template <typename Name>
    PropertyBag store(const Name& what) {
        // The store's header gives its whole length; no result means the remaining bytes hold no
        // whole store. `what` is called only on the two error paths.
        const auto size = storeSize(bytes_.sliced(pos_));
        if (!size)
            throw Missing{
                QStringLiteral("%1 at byte %2 is not a whole store").arg(what()).arg(pos_)};
        // The store is decoded within exactly its own length and given the picture table, so that
        // its picture entries can resolve to the pictures already decoded.
        auto bag = decodeStore(bytes_.sliced(pos_, *size), &table_);
        if (!bag)
            throw Missing{QStringLiteral("%1 at byte %2: %3").arg(what()).arg(pos_).arg(bag.error)};
        pos_ += *size;
        return std::move(*bag.value);
    }

    std::uint32_t u32(const char* what) {
        if (left() < 4)
            throw Missing{QStringLiteral("the %1 runs past the end").arg(QLatin1String(what))};
        // Reads four little-endian bytes at the current position, wherever they are aligned.
        const auto value = qFromLittleEndian<std::uint32_t>(bytes_.data() + pos_);
        pos_ += 4;
        return value;
    }

    char byte(const char* what) {
        if (left() < 1)
            throw Missing{QStringLiteral("the %1 runs past the end").arg(QLatin1String(what))};
        return bytes_[pos_++];
    }

  private:
    QByteArrayView bytes_;
    qsizetype pos_ = 0;
    PictureTable table_;
};

// Reads the window's values in a fixed order, and the first missing or mistyped key ends the whole
// decode. Only the two known start-up positions are accepted, so a stored number never becomes an
// out-of-range enum.
FormLayout readWindow(const PropertyBag& bag) {
    constexpr int Window = -1;
    FormLayout f;
    f.name = take<QString>(bag, QStringLiteral("name"), Window);
    f.caption = take<QString>(bag, QStringLiteral("caption"), Window);
    const auto position = take<std::int32_t>(bag, QStringLiteral("startupposition"), Window);
    if (position != static_cast<std::int32_t>(FormLayout::Position::Manual) &&
        position != static_cast<std::int32_t>(FormLayout::Position::CenterScreen))
        throw Missing{QStringLiteral("the window's start-up position %1 is unknown").arg(position)};
    f.position = static_cast<FormLayout::Position>(position);
    f.clientLeft = take<std::int32_t>(bag, QStringLiteral("clientleft"), Window);
    f.clientTop = take<std::int32_t>(bag, QStringLiteral("clienttop"), Window);
    f.clientWidth = take<std::int32_t>(bag, QStringLiteral("clientwidth"), Window);
    f.clientHeight = take<std::int32_t>(bag, QStringLiteral("clientheight"), Window);
    // The colour was stored as a signed 32-bit number and is cast back, mirroring windowValues.
    f.backColor =
        static_cast<OleColor>(take<std::int32_t>(bag, QStringLiteral("backcolor"), Window));
    f.icon = takeObject<PicturePtr>(bag, QStringLiteral("icon"), Window);
    f.font = takeObject<FontPtr>(bag, QStringLiteral("font"), Window);
    return f;
}

// The kind is read first but acted on only after the common keys. A placement with both an unknown
// kind and a missing name therefore reports the missing name.
Placement readPlacement(const PropertyBag& bag, int index) {
    Placement p;
    const auto kind = take<std::int32_t>(bag, QStringLiteral("kind"), index);
    p.name = take<QString>(bag, QStringLiteral("name"), index);
    p.parent = take<QString>(bag, QStringLiteral("parent"), index);
    p.left = take<std::int32_t>(bag, QStringLiteral("left"), index);
    p.top = take<std::int32_t>(bag, QStringLiteral("top"), index);
    p.width = take<std::int32_t>(bag, QStringLiteral("width"), index);
    p.height = take<std::int32_t>(bag, QStringLiteral("height"), index);
    p.toolTip = take<QString>(bag, QStringLiteral("tooltiptext"), index);
    p.visible = take<bool>(bag, QStringLiteral("visible"), index);
    // A control keeps only its class here. Its own values follow in a separate store, which
    // decodeFormLayout reads after the mark byte.
    if (kind == static_cast<std::int32_t>(PlacementKind::Control)) {
        p.kind = Placement::Kind::Control;
        p.controlClass = take<QString>(bag, QStringLiteral("class"), index);
    } else if (kind == static_cast<std::int32_t>(PlacementKind::PictureBox)) {
        p.kind = Placement::Kind::PictureBox;
        p.backColor =
            static_cast<OleColor>(take<std::int32_t>(bag, QStringLiteral("backcolor"), index));
        const auto border = take<std::int32_t>(bag, QStringLiteral("borderstyle"), index);
        // Accepts 0 to 2, that is None, FlatSingle and Sunken3D. A stored 3, for example, is
        // rejected.
        if (border < 0 || border > static_cast<std::int32_t>(BorderStyle::Sunken3D))
            throw Missing{
                QStringLiteral("%1: border style %2 is unknown").arg(whereOf(index)).arg(border)};
        p.border = static_cast<BorderStyle>(border);
    } else {
        throw Missing{
            QStringLiteral("%1: placement kind %2 is unknown").arg(whereOf(index)).arg(kind)};
    }
    return p;
}

// Writes the value as four little-endian bytes after casting it to 32 bits.
void appendU32(QByteArray& out, std::size_t value) {
    char bytes[4];
    qToLittleEndian<std::uint32_t>(static_cast<std::uint32_t>(value), bytes);
    out.append(bytes, 4);
}

}  // namespace

// On failure, returns the store encoder's error text, prefixed by the placement's name when a
// placement's store failed.
StoreResult<QByteArray> encodeFormLayout(const FormLayout& layout) {
    // The stores come first, as they fill the picture table that precedes them in the file.
    PictureTableWriter table;
    QByteArray stores;
    // Encodes a bag onto `stores`, adding its pictures to `table`. It returns an empty string on
    // success and the error text otherwise.
    auto append = [&stores, &table](const PropertyBag& bag) -> QString {
        auto bytes = encodeStore(bag, &table);
        if (!bytes) return bytes.error;
        stores.append(*bytes.value);
        return {};
    };
    if (QString e = append(windowValues(layout)); !e.isEmpty()) return {std::nullopt, e};
    // The count sits between the window's store and the placements, which is where
    // decodeFormLayout reads it.
    appendU32(stores, layout.placements.size());
    for (const Placement& p : layout.placements) {
        if (QString e = append(placementValues(p)); !e.isEmpty())
            return {std::nullopt, p.name + QStringLiteral(": ") + e};
        if (p.kind != Placement::Kind::Control) continue;
        // Every control gets the mark and a store, an empty bag when it has none, since decoding
        // demands both after each control's host store.
        stores.append(ControlStoreMark);
        if (QString e = append(p.store ? *p.store : PropertyBag()); !e.isEmpty())
            return {std::nullopt, p.name + QStringLiteral(": ") + e};
    }
    QByteArray out(Magic, sizeof Magic);
    // Writes the version as two little-endian bytes, then two zero bytes, which completes the
    // eight-byte header.
    out.append(char(Version & 0xFF)).append(char(Version >> 8)).append(2, '\0');
    appendU32(out, table.files().size());
    for (const QByteArray& file : table.files()) {
        appendU32(out, file.size());
        out.append(file);
        // Pads to a multiple of four. A 10-byte file gets (4 - 2) % 4 = 2 zero bytes, and a
        // 12-byte file gets none.
        out.append((4 - file.size() % 4) % 4, '\0');
    }
    out.append(stores);
    return {std::move(out), {}};
}

StoreResult<FormLayout> decodeFormLayout(QByteArrayView bytes) {
    try {
        // Checks the header in full before anything else is read: at least eight bytes, and the
        // magic at the start.
        if (bytes.size() < HeaderSize || !bytes.startsWith(QByteArrayView(Magic, sizeof Magic)))
            throw Missing{QStringLiteral("not a window layout")};
        if (qFromLittleEndian<std::uint16_t>(bytes.data() + 4) != Version)
            throw Missing{QStringLiteral("layout version %1 is not %2")
                              .arg(qFromLittleEndian<std::uint16_t>(bytes.data() + 4))
                              .arg(Version)};
        // The cursor counts from the end of the header, so byte positions in error messages are
        // relative to the picture table's start.
        Cursor c(bytes.sliced(HeaderSize));
        // The table must be read before any store, since the stores are decoded against it.
        c.pictureTable();
        FormLayout layout =
            readWindow(c.store([] { return QStringLiteral("the window's values"); }));
        const std::uint32_t count = c.u32("placement count");
        // Checked before the loop, so a damaged count fails at once rather than after many
        // placements have been decoded.
        if (count > MaxPlacements)
            throw Missing{QStringLiteral("%1 placements are more than a window holds").arg(count)};
        for (std::uint32_t i = 0; i < count; ++i) {
            Placement p = readPlacement(
                c.store([i] { return QStringLiteral("placement %1").arg(i); }), int(i));
            if (p.kind == Placement::Kind::Control) {
                // A control placement's host store must be followed by the mark byte and then the
                // control's own store.
                if (c.byte("control mark") != ControlStoreMark)
                    throw Missing{QStringLiteral("%1: its values do not follow").arg(p.name)};
                p.store = std::make_shared<const PropertyBag>(
                    c.store([&p] { return QStringLiteral("the values of %1").arg(p.name); }));
            }
            layout.placements.push_back(std::move(p));
        }
        // Leftover bytes are an error too, so a layout is accepted only when it is consumed
        // exactly.
        if (c.left() != 0)
            throw Missing{QStringLiteral("%1 bytes follow the last placement").arg(c.left())};
        return {std::move(layout), {}};
    } catch (const Missing& m) {
        return {std::nullopt, m.message};
    }
}

}  // namespace lirawen
