#pragma once

namespace lirawen {

// From now on, losing the connection to the X display ends the program at once with status 1
// and one line on standard error. Qt and Xlib would call exit() instead, which runs the
// program's exit handlers while its other threads (the media player's) are still running.
// Call once, after the application object exists; does nothing on other platforms.
void endProgramOnDisplayLoss();

}  // namespace lirawen
