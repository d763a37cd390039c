#pragma once

// A ButtonEx on a scripted site, brought into a given state through its own inputs, and the
// events it raised written out as text.
#include <gtest/gtest.h>

#include <string>

#include "controls/buttonex/button_ex.h"
#include "support/scripted_site.h"

namespace lirawen::input_test {

using enum ButtonState;

// The new control's 1200 x 360 twips.
constexpr int Width = 80;
constexpr int Height = 24;

class ImageCounter final : public SurfaceObserver {
  public:
    void surfaceChanged(SurfaceChange change) override {
        if (change == SurfaceChange::Image) ++images;
    }
    int images = 0;
};

struct Fixture {
    testing::ScriptedSite site;
    ButtonEx button{site};
    ImageCounter drawn;

    Fixture() {
        site.attach(&button);
        button.initialize();
        button.initProperties();
        site.surface_.setObserver(&drawn);
        settle();
    }
    // Forgets what happened so far: events, notifications and redraws.
    void settle() {
        site.clearLogs();
        drawn.images = 0;
    }
    // Every redraw clears the surface, so any image change means the control redrew.
    bool drew() const { return drawn.images > 0; }
    ButtonState state() const { return button.currentState(); }
};

// The events raised, as "Name(arg,...)" separated by spaces; 16-bit integers print as plain
// numbers and floats with an "f", so the argument kinds show too.
inline std::string describe(const std::vector<testing::ScriptedSite::RaisedEvent>& events) {
    std::string out;
    for (const auto& e : events) {
        if (!out.empty()) out += ' ';
        out += e.name.toStdString();
        if (e.args.empty()) continue;
        out += '(';
        for (std::size_t i = 0; i < e.args.size(); ++i) {
            if (i > 0) out += ',';
            if (const auto* n = std::get_if<std::int16_t>(&e.args[i]))
                out += std::to_string(*n);
            else
                out += QString::number(std::get<float>(e.args[i])).toStdString() + 'f';
        }
        out += ')';
    }
    return out;
}

// Where a case starts. Defaults: a hovered push button at rest, tracking, in a live window.
struct Pre {
    ButtonState state = ButtonState::Up;
    std::int32_t value = 1;
    const char* hover = "MouseEnter";  // lastHoverEvent
    bool userMode = true;
    bool timer = true;
    bool focus = false;
    bool displayAsDefault = false;
};

// Reaches `pre` through the control's own inputs, so only states the control can be in are
// used; then clears the logs.
inline void arrange(Fixture& f, const Pre& pre) {
    auto& site = f.site;
    auto& button = f.button;
    const QString hover = QString::fromLatin1(pre.hover);
    site.userMode = true;
    if (!hover.isEmpty()) {
        site.timerRunning = true;
        button.mouseMove(2, 0, 1, 1);  // right button while tracking: enters, draws nothing
    }
    if (hover == QLatin1String("MouseExit")) {
        site.cursor = {-5, -5};
        button.timerTick();
    }
    if (pre.focus) button.gotFocus();
    button.setValue(pre.value);
    site.userMode = false;  // moves now draw at once; outside the rectangle they raise nothing
    if (pre.state == Over) button.mouseMove(0, 0, -5, -5);
    if (pre.state == Down) button.mouseMove(1, 0, -5, -5);
    if (pre.state == Up && button.currentState() != Up) button.mouseUp(1, 0, -5, -5);
    site.userMode = pre.userMode;
    site.timerRunning = pre.timer;
    site.displayAsDefault = pre.displayAsDefault;
    site.cursor = {-100, -100};
    ASSERT_EQ(button.currentState(), pre.state);
    ASSERT_EQ(button.value(), pre.value);
    ASSERT_EQ(button.lastHoverEvent(), hover);
    ASSERT_EQ(button.focusShown(), pre.focus);
    f.settle();
}

enum class Input {
    Move,
    Press,
    Release,
    Click,
    AccessKey,
    KeyDown,
    KeyPress,
    KeyUp,
    Tick,
    GotFocus,
    LostFocus,
    DisplayAsDefault,
    Resize
};

// Delivers one input as the host would. `code` is the mouse-button bits, or the key; mouse
// inputs carry Shift 1. A tick finds the cursor at (x, y).
inline void deliver(Fixture& f, Input input, int code, float x, float y) {
    auto& b = f.button;
    switch (input) {
        case Input::Move:
            b.mouseMove(code, 1, x, y);
            break;
        case Input::Press:
            b.mouseDown(code, 1, x, y);
            break;
        case Input::Release:
            b.mouseUp(code, 1, x, y);
            break;
        case Input::Click:
            b.click();
            break;
        case Input::AccessKey:
            b.accessKeyPress(code);
            break;
        case Input::KeyDown:
            b.keyDown(code, 1);
            break;
        case Input::KeyPress:
            b.keyPress(code);
            break;
        case Input::KeyUp:
            b.keyUp(code, 1);
            break;
        case Input::Tick:
            f.site.cursor = QPoint(static_cast<int>(x), static_cast<int>(y));
            b.timerTick();
            break;
        case Input::GotFocus:
            b.gotFocus();
            break;
        case Input::LostFocus:
            b.lostFocus();
            break;
        case Input::DisplayAsDefault:
            b.ambientChanged(QStringLiteral("DisplayAsDefault"));
            break;
        case Input::Resize:
            b.resize();
            break;
    }
}

}  // namespace lirawen::input_test
