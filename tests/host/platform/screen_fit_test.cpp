#include <gtest/gtest.h>

#include "host/platform/screen_fit.h"

namespace lirawen {
namespace {

TEST(ScreenFit, TheLargestScaleOfAtLeastOneThatFits) {
    struct Case {
        double scale;
        int width, available;
        double expected;
    };
    const Case cases[] = {
        {1.0, 1021, 1366, 1.0},    // at 100 % nothing changes
        {1.0, 1021, 800, 1.0},     // nor where even 100 % does not fit
        {1.25, 1021, 1366, 1.25},  // it fits
        {1.5, 1021, 1366, 1.33},   // 144 dpi on 1366 pixels
        {2.0, 1021, 1366, 1.33},  {1.5, 1021, 1280, 1.25},
        {1.5, 1021, 1100, 1.07},  {1.5, 1021, 1000, 1.0},  // never below 1
        {1.5, 1021, 1532, 1.5},                            // exactly fits
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(fittingScale(c.scale, c.width, c.available), c.expected)
            << c.scale << " " << c.width << " " << c.available;
}

}  // namespace
}  // namespace lirawen
