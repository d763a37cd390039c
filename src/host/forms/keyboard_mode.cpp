/*
 * Keeps the keyboard-mode flag in a file-local boolean, starting false.
 */
#include "host/forms/keyboard_mode.h"

namespace lirawen {

namespace {

bool on = false;

}  // namespace

bool keyboardModeOn() {
    return on;
}

void setKeyboardModeOn(bool value) {
    on = value;
}

}  // namespace lirawen
