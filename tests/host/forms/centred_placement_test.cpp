#include <gtest/gtest.h>

#include "host/forms/centred_placement.h"

namespace lirawen {
namespace {

// The guidance window's client area, the frame of a window manager with a 30-pixel title bar,
// and the always-on-top toolbar's frame in the screen's top-left corner.
constexpr QSize Guidance(455, 351);
const QMargins Frame(1, 30, 1, 1);

TEST(CentredPlacement, CentredWhereItClearsTheWindowAboveElseJustBelowItNeverOffTheScreen) {
    const struct {
        const char* what;
        QRect screen;
        QRect clearOf;
        QRect expected;
    } cases[] = {
        {"no window to keep clear of", {0, 0, 1280, 800}, {}, {412, 224, 455, 351}},
        {"a toolbar well above", {0, 0, 1280, 800}, {0, 0, 1026, 115}, {412, 224, 455, 351}},
        // At 187 % on a 1920 by 1080 screen, in the logical pixels windows are placed in: the
        // centred title bar would lie under the toolbar's frame.
        {"a toolbar reaching into it", {0, 0, 1027, 577}, {0, 0, 1027, 113}, {286, 147, 455, 351}},
        // A short screen: as far down as fits, its title bar on the screen.
        {"a screen too short for both", {0, 0, 1024, 500}, {0, 0, 1024, 212}, {284, 148, 455, 351}},
        {"a screen shorter than the window", {0, 0, 400, 300}, {0, 0, 400, 100}, {1, 30, 455, 351}},
        {"a second screen to the right",
         {1920, 0, 1280, 800},
         {1920, 0, 1026, 300},
         {2332, 334, 455, 351}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(centredPlacement(Guidance, Frame, c.screen, c.clearOf, 4), c.expected) << c.what;
}

}  // namespace
}  // namespace lirawen
