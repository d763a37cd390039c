#pragma once

#include <QByteArray>

namespace lirawen {

// Asks for keyboard mode from the environment, set to anything but empty or 0.
inline constexpr char KeyboardVariable[] = "LIRAWEN_KEYBOARD";

// Whether the user asked for keyboard mode: by the command line's --keyboard, or by the value
// of KeyboardVariable.
bool keyboardModeAsked(bool optionGiven, const QByteArray& variable);

}  // namespace lirawen
