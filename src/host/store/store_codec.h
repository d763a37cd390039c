#pragma once

// The binary form of one placement's named values, as the stored layouts keep them.
//
// All numbers are little-endian.
//
//   header   u32 0x0009424C, u32 length, u32 0x0000B293, u32 length (the same again);
//            length counts from byte 8: 8 plus the size of the entry area.
//   entries  one after another from byte 16, each starting on a multiple of 4:
//              u16 type, u16 key length in UTF-16 units, u32 hash of the key,
//              i32 offset from this entry to the next (the last one leads back to the first),
//              the key (UTF-16LE, lower case, no terminator), the value,
//              then zero bytes up to the next multiple of 4.
//
// The key hash is 32-bit FNV-1a (offset basis 0x811C9DC5, prime 0x01000193) over the bytes of
// the lower-case key in UTF-16LE.
//
// Values by type:
//    3  integer: i32.
//    8  text: u32 count of UTF-16 units, then the units (well-formed UTF-16LE).
//   11  boolean: i16, -1 for true and 0 for false (then two bytes of padding).
//    9  object: a 16-byte class id (first three fields little-endian, the last eight bytes as
//       they stand), then the object's own form:
//         font {0BE35203-8F91-11CE-9DE3-00AA004BB851}: u8 version 1, u16 character set,
//           u8 style flags (0x02 italic, 0x04 underline, 0x08 strikethrough; boldness is the
//           weight), u16 weight, u32 size in 1/10000 pt, u8 name length, the name in Latin-1;
//         picture {0BE35204-8F91-11CE-9DE3-00AA004BB851}: u32 0x0000746C ("lt"), u32 length,
//           then the image file (bitmap, icon or cursor); length 0 is an empty picture;
//         none: the null class id (16 zero bytes) and nothing after it. A none carries no kind,
//           so it reads back as a none picture; readers take a none of either object kind alike;
//         shared picture {5D1E7A42-3C0B-4F6E-8A21-4C57464D5054}: u32 index into the picture
//           table of the layout that holds the store (see form_layout_codec.h). Only a store
//           inside a layout holds one: there it takes the place of a picture with a file, so
//           each distinct file is kept once however many stores hold it.
//
// A store without entries has length 8 and ends after its header. Decoding accepts exactly the
// bytes encoding produces (zero padding, entries in sequence, each offset leading to the next),
// so whatever decodes encodes back to the same bytes.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "host/store/property_store.h"

namespace lirawen {

// The outcome of encoding or decoding: the result, or what is wrong and where.
template <typename T>
struct StoreResult {
    std::optional<T> value;
    QString error;

    explicit operator bool() const { return value.has_value(); }
};

// The picture table of a layout being written: hands out one index for each distinct picture
// file, in the order the files are first given.
class PictureTableWriter {
  public:
    std::uint32_t indexOf(const QByteArray& file);
    const std::vector<QByteArray>& files() const { return files_; }

  private:
    QHash<QByteArray, std::uint32_t> indices_;
    std::vector<QByteArray> files_;
};

// The picture table of a layout being read, by index.
using PictureTable = std::vector<PicturePtr>;

// Fails for values the format cannot hold: an empty value, text that is not well-formed UTF-16,
// a font name longer than 255 characters or outside Latin-1, a key longer than 65535 units.
// With `table`, every picture with a file is stored as a shared picture of that table.
StoreResult<QByteArray> encodeStore(const PropertyBag& bag, PictureTableWriter* table = nullptr);

// Reads exactly one store that fills `bytes`. Never reads outside `bytes` and never throws.
// A shared picture is the very object of `table` at its index; without a table it is an error.
StoreResult<PropertyBag> decodeStore(QByteArrayView bytes, const PictureTable* table = nullptr);

// The size of the store that starts `bytes`, from its header; nothing when the header is not a
// store's or claims more bytes than there are. Lets a store sit inside a larger file.
std::optional<qsizetype> storeSize(QByteArrayView bytes);

}  // namespace lirawen
