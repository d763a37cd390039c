// Feeds arbitrary bytes to the store reader, alone and as a store inside a layout with a small
// picture table. The reader must answer every input with a store or an error, and whatever it
// accepts must encode back to exactly the bytes it was given.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "fuzz_pictures.h"
#include "host/store/store_codec.h"

namespace {

using namespace lirawen;

const PictureTable& table() {
    static const PictureTable pictures = [] {
        PictureTable t;
        for (const QByteArray& file : fuzz::tableFiles()) t.push_back(Picture::fromFile(file));
        return t;
    }();
    return pictures;
}

// Whether every picture with a file came from the table: a picture the input held inline goes
// back as a reference, so only a store without one encodes back byte for byte.
bool onlySharedPictures(const PropertyBag& bag) {
    return std::ranges::all_of(bag.entries(), [](const auto& entry) {
        const auto* picture = std::get_if<PicturePtr>(&entry.second);
        return !picture || !*picture || (*picture)->file().isEmpty() ||
               std::ranges::find(table(), *picture) != table().end();
    });
}

void readAlone(QByteArrayView input) {
    const auto decoded = decodeStore(input);
    if (!decoded) {
        if (decoded.error.isEmpty()) std::abort();
        return;
    }
    const auto encoded = encodeStore(*decoded.value);
    if (!encoded || QByteArrayView(*encoded.value) != input) std::abort();
}

void readInLayout(QByteArrayView input) {
    const auto decoded = decodeStore(input, &table());
    if (!decoded) {
        if (decoded.error.isEmpty()) std::abort();
        return;
    }
    PictureTableWriter writer;
    for (const QByteArray& file : fuzz::tableFiles()) writer.indexOf(file);
    const auto encoded = encodeStore(*decoded.value, &writer);
    if (!encoded) std::abort();
    if (onlySharedPictures(*decoded.value) && QByteArrayView(*encoded.value) != input) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView input(data, static_cast<qsizetype>(size));
    readAlone(input);
    readInLayout(input);
    return 0;
}
