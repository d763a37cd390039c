#pragma once

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <map>
#include <string>
#include <vector>

#include "host/core/colour.h"
#include "host/core/picture.h"

namespace lirawen::testing {

// An image written as rows of characters, one a pixel, each naming a colour of the legend.
using PixelLegend = std::map<char, QRgb>;

// The classic edge colours by letter, with '.' for the background `back`: F window frame,
// L light, D dark shadow, W highlight, S shadow.
inline PixelLegend edgeLegend(OleColor back) {
    return {
        {'.', resolveRgb(back)},
        {'F', systemRgb(ColorWindowFrame)},
        {'L', systemRgb(ColorButtonLight)},
        {'D', systemRgb(ColorButtonDarkShadow)},
        {'W', systemRgb(ColorButtonHighlight)},
        {'S', systemRgb(ColorButtonShadow)},
    };
}

inline ::testing::AssertionResult matchesPixelMap(const QImage& image,
                                                  const std::vector<std::string>& rows,
                                                  const PixelLegend& legend) {
    if (image.height() != static_cast<int>(rows.size()))
        return ::testing::AssertionFailure() << "image is " << image.height() << " rows high";
    std::string drawn;
    bool same = true;
    for (int y = 0; y < image.height(); ++y) {
        if (image.width() != static_cast<int>(rows[y].size()))
            return ::testing::AssertionFailure() << "image is " << image.width() << " wide";
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xFF000000;
            char name = '?';
            for (const auto& [c, rgb] : legend)
                if ((rgb | 0xFF000000) == pixel) name = c;
            same = same && (legend.at(rows[y][x]) | 0xFF000000) == pixel;
            drawn += name;
        }
        drawn += '\n';
    }
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "drawn:\n" << drawn;
}

// A skin as the artwork stores it: a bitmap file, filled with one colour.
inline PicturePtr makeSkin(int width, int height, QRgb fill, QRgb corner) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    image.setPixel(0, 0, corner);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return Picture::fromFile(buffer.data());
}

}  // namespace lirawen::testing
