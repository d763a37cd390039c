#pragma once

namespace lirawen {

// Chooses the windowing platform before the application exists. Returns false, having said so
// in one line, when there is nothing to show a window on: the program should then end with
// status 1. What the user must know about the chosen platform is said once the platform has
// started (endConnectingToDisplay).
bool selectWindowingPlatform();

// Connecting to the display: between these calls, a platform that cannot start ends the program
// with status 1 and one line that no display was found, in place of Qt's abort and its advice.
// Qt's other messages of that time are kept and passed on at the end.
void beginConnectingToDisplay();
void endConnectingToDisplay();

}  // namespace lirawen
