#pragma once

#include <cmath>

namespace lirawen {

// Layout is stored in twips and drawn at 96 dots per inch.
constexpr int TwipsPerPixel = 15;

// Picture sizes and stored extents are in HiMetric (0.01 mm).
constexpr double HiMetricPerInch = 2540.0;
constexpr double PixelsPerInch = 96.0;

constexpr int pixelsFromTwips(double twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}
constexpr int twipsFromPixels(int pixels) {
    return pixels * TwipsPerPixel;
}
inline int hiMetricFromPixels(int pixels) {
    return static_cast<int>(std::lround(pixels * HiMetricPerInch / PixelsPerInch));
}

}  // namespace lirawen
