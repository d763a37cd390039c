// Input, focus, hover tracking and the raising of events.
#include "controls/buttonex/button_ex.h"

namespace lirawen {

using enum ButtonState;

namespace {

const QString MouseEnter = QStringLiteral("MouseEnter");
const QString MouseExit = QStringLiteral("MouseExit");

std::int16_t toInt16(const EventArg& arg) {
    if (const auto* i = std::get_if<std::int16_t>(&arg)) return *i;
    return static_cast<std::int16_t>(std::get<float>(arg));
}

float toFloat(const EventArg& arg) {
    if (const auto* f = std::get_if<float>(&arg)) return *f;
    return static_cast<float>(std::get<std::int16_t>(arg));
}

}  // namespace

void ButtonEx::raiseNamedEvent(const QString& name, std::initializer_list<EventArg> args) {
    const EventArg* a = args.begin();
    if (name == QLatin1String("Click") || name == QLatin1String("Resize")) {
        site_.raiseEvent(name, {});
    } else if (name == QLatin1String("KeyDown") || name == QLatin1String("KeyUp")) {
        const EventArg converted[] = {toInt16(a[0]), toInt16(a[1])};
        site_.raiseEvent(name, converted);
    } else if (name == QLatin1String("KeyPress")) {
        const EventArg converted[] = {toInt16(a[0])};
        site_.raiseEvent(name, converted);
    } else if (name == QLatin1String("MouseDown") || name == QLatin1String("MouseMove") ||
               name == QLatin1String("MouseUp")) {
        const EventArg converted[] = {toInt16(a[0]), toInt16(a[1]), toFloat(a[2]), toFloat(a[3])};
        site_.raiseEvent(name, converted);
    } else if (name == MouseEnter) {
        if (lastHoverEvent_ != MouseEnter) site_.raiseEvent(name, {});
        lastHoverEvent_ = name;
    } else if (name == MouseExit) {
        // Only an enter is followed by an exit. A control pressed before any move and dragged
        // off has raised no MouseEnter yet, and its container must not see an exit first.
        if (lastHoverEvent_ == MouseEnter) site_.raiseEvent(name, {});
        lastHoverEvent_ = name;
    }
}

// The container sees positions in twips.
void ButtonEx::raiseMouseEvent(const QString& name, int button, int shift, float x, float y) {
    raiseNamedEvent(name, {static_cast<std::int16_t>(button), static_cast<std::int16_t>(shift),
                           static_cast<float>(x * site_.twipsPerPixelX()),
                           static_cast<float>(y * site_.twipsPerPixelY())});
}

void ButtonEx::mouseDown(int button, int shift, float x, float y) {
    if (button == 1) press();
    raiseMouseEvent(QStringLiteral("MouseDown"), button, shift, x, y);
}

void ButtonEx::press() {
    // Stored directly, not through the setter: no notification and no redraw in Value.
    value_ = static_cast<std::int32_t>(currentState_ == Down ? Up : Down);
    redraw(Down);
}

void ButtonEx::mouseUp(int button, int shift, float x, float y) {
    if (button == 1) redraw(Up);
    raiseMouseEvent(QStringLiteral("MouseUp"), button, shift, x, y);
}

void ButtonEx::mouseMove(int button, int shift, float x, float y) {
    if (site_.ambientUserMode() && !site_.timerEnabled()) {
        site_.setTimerEnabled(true);
    } else if (button == 0) {
        if (currentState_ != Over) redraw(Over);
    } else if (button == 1) {
        if (currentState_ != Down) redraw(Down);
    }
    const Surface& surface = site_.surface();
    if (x >= 0 && x <= surface.drawableWidth() && y >= 0 && y <= surface.drawableHeight()) {
        raiseNamedEvent(MouseEnter);
        raiseMouseEvent(QStringLiteral("MouseMove"), button, shift, x, y);
    }
}

void ButtonEx::timerTick() {
    const QPoint p = site_.cursorPosition();
    const Surface& surface = site_.surface();
    // The right column and the bottom row still count as inside.
    const bool outside = p.x() < 0 || p.y() < 0 || p.x() > surface.drawableWidth() ||
                         p.y() > surface.drawableHeight();
    if (!outside) return;
    site_.setTimerEnabled(false);
    raiseNamedEvent(MouseExit);
    if (currentState_ != Up) redraw(Up);
}

void ButtonEx::click() {
    raiseNamedEvent(QStringLiteral("Click"));
}

void ButtonEx::accessKeyPress(int) {
    raiseNamedEvent(QStringLiteral("Click"));
}

// In keyboard mode a click key works the button as the left mouse button does: the press draws
// Down, and its release, however long the key repeats, draws Up and clicks once.
void ButtonEx::keyDown(int keyCode, int shift) {
    if (site_.keyboardMode() && isClickKey(keyCode) && heldClickKey_ == 0) {
        heldClickKey_ = keyCode;
        press();
    }
    raiseNamedEvent(QStringLiteral("KeyDown"),
                    {static_cast<std::int16_t>(keyCode), static_cast<std::int16_t>(shift)});
}

void ButtonEx::keyPress(int keyAscii) {
    raiseNamedEvent(QStringLiteral("KeyPress"), {static_cast<std::int16_t>(keyAscii)});
}

void ButtonEx::keyUp(int keyCode, int shift) {
    const bool click = heldClickKey_ != 0 && keyCode == heldClickKey_;
    if (click) {
        heldClickKey_ = 0;
        redraw(Up);
    }
    raiseNamedEvent(QStringLiteral("KeyUp"),
                    {static_cast<std::int16_t>(keyCode), static_cast<std::int16_t>(shift)});
    if (click) raiseNamedEvent(QStringLiteral("Click"));
}

void ButtonEx::gotFocus() {
    focusShown_ = true;
    redraw(currentState_);
}

// A click key still held when the focus goes clicks nothing: the button comes back up.
void ButtonEx::lostFocus() {
    focusShown_ = false;
    if (heldClickKey_ != 0) {
        heldClickKey_ = 0;
        redraw(Up);
        return;
    }
    redraw(currentState_);
}

void ButtonEx::ambientChanged(const QString& name) {
    if (name != QLatin1String("DisplayAsDefault")) return;
    focusShown_ = site_.ambientDisplayAsDefault();
    redraw(currentState_);
}

void ButtonEx::resize() {
    redraw(Up);
    raiseNamedEvent(QStringLiteral("Resize"));
}

}  // namespace lirawen
