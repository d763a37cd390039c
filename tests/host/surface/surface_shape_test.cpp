#include <gtest/gtest.h>

#include "host/surface/surface.h"

namespace lirawen {
namespace {

constexpr OleColor Key = rgb(255, 0, 255);

// A mask with the key colour in its corners and along its middle row, and noise elsewhere.
QImage maskImage(QSize size, QImage::Format format) {
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const bool key = (x + y < 3) || (size.width() - x + y < 4) || y == size.height() / 2;
            image.setPixel(x, y, key ? qRgb(255, 0, 255) : qRgb((x * 37) % 256, y * 11, 7));
        }
    return image.convertToFormat(format);
}

// The shape is exactly the pixels that are not see-through, whatever the mask's format and
// whether it is smaller or larger than the surface.
TEST(SurfaceShape, IsThePixelsThatAreNotSeeThrough) {
    struct Case {
        QSize mask;
        QImage::Format format;
    };
    for (const Case& c :
         {Case{{36, 22}, QImage::Format_RGB32}, Case{{20, 10}, QImage::Format_RGB32},
          Case{{50, 30}, QImage::Format_ARGB32}, Case{{36, 22}, QImage::Format_RGB888},
          Case{{30, 25}, QImage::Format_Indexed8}}) {
        Surface surface;
        surface.resize(36, 22);
        surface.setBackStyle(BackStyle::Transparent);
        surface.setMaskColor(Key);
        surface.setMaskPicture(std::make_shared<Picture>(Picture::Type::Bitmap, QByteArray(),
                                                         maskImage(c.mask, c.format), QPoint()));
        QRegion expected;
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 36; ++x)
                if (!surface.isSeeThrough(x, y)) expected += QRect(x, y, 1, 1);
        EXPECT_EQ(surface.shape(), expected)
            << c.mask.width() << "x" << c.mask.height() << " " << c.format;
        EXPECT_NE(surface.shape(), QRegion(0, 0, 36, 22));
    }
}

}  // namespace
}  // namespace lirawen
