// Feeds arbitrary bytes to the picture loader, as a stored skin, cursor or icon would reach it.
// Every input must give a picture or a reason, and a picture must be usable as one.
#include <cstdint>
#include <cstdlib>

#include "host/core/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString why;
    const lirawen::PicturePtr picture = lirawen::Picture::fromFile(input, &why);
    if (!picture) {
        if (why.isEmpty()) std::abort();
        return 0;
    }
    if (!picture->hasImage() || picture->file() != input) std::abort();
    // Touch what painting and the cursor use.
    const QImage& image = picture->image();
    volatile QRgb corner = image.pixel(image.width() - 1, image.height() - 1);
    (void)corner;
    volatile int extent =
        picture->widthHiMetric() + picture->heightHiMetric() + picture->hotSpot().x();
    (void)extent;
    return 0;
}
