#pragma once

namespace lirawen {

// Whether the user works the program from the keyboard: then Space and Enter click the focused
// control and the focus shows. Off by default, so that the mouse finds the classic behaviour.
// Read and set on the user-interface thread only.
bool keyboardModeOn();
void setKeyboardModeOn(bool on);

}  // namespace lirawen
