// Space and Enter in keyboard mode: pressed and released like the left mouse button, one click
// a press; outside keyboard mode every key only raises the key events.
#include <gtest/gtest.h>

#include <vector>

#include "input_support.h"

namespace lirawen::input_test {
namespace {

// Key codes passed to deliver; Space and Enter are the click keys, and KeyA stands for every other
// key.
constexpr int Space = 32;
constexpr int Enter = 13;
constexpr int KeyA = 65;

// code is the key code; it stays 0 for focus inputs, which carry none.
struct Step {
    Input input;
    int code = 0;
};

// keyboardMode is copied to the site before the first step. state is compared with
// Fixture::state(), and events with the text describe() makes of the site's event log, where each
// key event shows its code and a Click follows the key up that caused it.
struct KeyCase {
    const char* name;
    bool keyboardMode;
    std::vector<Step> steps;
    ButtonState state;  // after the last step
    const char* events;
};

// The focus case shows that GotFocus and LostFocus add nothing to the event text, and that a key
// up after the focus is lost clicks nothing.
const KeyCase KeyCases[] = {
    {"space outside keyboard mode only raises key events",
     false,
     {{Input::KeyDown, Space}, {Input::KeyUp, Space}},
     Up,
     "KeyDown(32,1) KeyUp(32,1)"},
    {"enter outside keyboard mode only raises key events",
     false,
     {{Input::KeyDown, Enter}, {Input::KeyUp, Enter}},
     Up,
     "KeyDown(13,1) KeyUp(13,1)"},
    {"space held shows the button pressed", true, {{Input::KeyDown, Space}}, Down, "KeyDown(32,1)"},
    {"space released clicks after the key up",
     true,
     {{Input::KeyDown, Space}, {Input::KeyUp, Space}},
     Up,
     "KeyDown(32,1) KeyUp(32,1) Click"},
    {"enter clicks as space does",
     true,
     {{Input::KeyDown, Enter}, {Input::KeyUp, Enter}},
     Up,
     "KeyDown(13,1) KeyUp(13,1) Click"},
    {"a repeating key clicks once",
     true,
     {{Input::KeyDown, Space},
      {Input::KeyDown, Space},
      {Input::KeyDown, Space},
      {Input::KeyUp, Space}},
     Up,
     "KeyDown(32,1) KeyDown(32,1) KeyDown(32,1) KeyUp(32,1) Click"},
    {"another key clicks nothing",
     true,
     {{Input::KeyDown, KeyA}, {Input::KeyUp, KeyA}},
     Up,
     "KeyDown(65,1) KeyUp(65,1)"},
    {"the second click key held meanwhile clicks nothing",
     true,
     {{Input::KeyDown, Space},
      {Input::KeyDown, Enter},
      {Input::KeyUp, Enter},
      {Input::KeyUp, Space}},
     Up,
     "KeyDown(32,1) KeyDown(13,1) KeyUp(13,1) KeyUp(32,1) Click"},
    {"a release without its press clicks nothing",
     true,
     {{Input::KeyUp, Space}},
     Up,
     "KeyUp(32,1)"},
    {"losing the focus while held brings the button up without a click",
     true,
     {{Input::GotFocus}, {Input::KeyDown, Space}, {Input::LostFocus}, {Input::KeyUp, Space}},
     Up,
     "KeyDown(32,1) KeyUp(32,1)"},
};

// Every case uses a fresh Fixture, so no held key or state carries over; SCOPED_TRACE puts the
// case name on each failure.
TEST(ButtonExKeyboardMode, ClickKeys) {
    for (const KeyCase& c : KeyCases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        ASSERT_NO_FATAL_FAILURE(arrange(f, {.hover = ""}));
        f.site.keyboard = c.keyboardMode;
        // Key steps carry no pointer position, so x and y are always 0.
        for (const Step& step : c.steps) deliver(f, step.input, step.code, 0, 0);
        EXPECT_EQ(f.state(), c.state);
        EXPECT_EQ(describe(f.site.events), c.events);
        // Key handling must change the look without a property setter, whose notification would
        // appear in this log.
        EXPECT_TRUE(f.site.notifications.empty()) << "input went through a property setter";
    }
}

// Outside keyboard mode Space and Enter neither redraw nor change the value, as before.
TEST(ButtonExKeyboardMode, OffLeavesTheLookAlone) {
    // Keyboard mode is not switched on here.
    Fixture f;
    ASSERT_NO_FATAL_FAILURE(arrange(f, {.hover = ""}));
    for (int key : {Space, Enter}) {
        deliver(f, Input::KeyDown, key, 0, 0);
        deliver(f, Input::KeyUp, key, 0, 0);
    }
    // Neither key may repaint, and Value keeps the 1 the arranged button holds.
    EXPECT_FALSE(f.drew());
    EXPECT_EQ(f.button.value(), 1);
}

}  // namespace
}  // namespace lirawen::input_test
