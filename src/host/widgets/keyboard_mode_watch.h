#pragma once

namespace lirawen {

// Keeps keyboard mode (host/forms/keyboard_mode.h) on while the user asked for it or assistive
// technology is active, and redraws the focus when the mode changes. Called once, after the
// application object exists.
void watchKeyboardMode(bool asked);

}  // namespace lirawen
