// Feeds arbitrary bytes to the store reader. The reader must answer every input with a store or
// an error, and whatever it accepts must encode back to exactly the bytes it was given.
#include <cstdint>
#include <cstdlib>

#include "host/store_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView input(data, static_cast<qsizetype>(size));
    const auto decoded = lirawen::decodeStore(input);
    if (!decoded) {
        if (decoded.error.isEmpty()) std::abort();
        return 0;
    }
    const auto encoded = lirawen::encodeStore(*decoded.value);
    if (!encoded || QByteArrayView(*encoded.value) != input) std::abort();
    return 0;
}
