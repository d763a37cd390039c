#pragma once

#include <QByteArray>
#include <QStringList>

namespace lirawen {

// Asks for keyboard mode from the command line.
inline constexpr char KeyboardOption[] = "--keyboard";
// Asks for it from the environment, set to anything but empty or 0.
inline constexpr char KeyboardVariable[] = "LIRAWEN_KEYBOARD";

// Whether the user asked for keyboard mode, given the program's arguments (the program first)
// and the value of KeyboardVariable.
bool keyboardModeAsked(const QStringList& arguments, const QByteArray& variable);

}  // namespace lirawen
