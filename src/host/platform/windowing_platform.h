#pragma once

namespace lirawen {

// Chooses the windowing platform before the application exists. Returns false, having said so
// in one line, when there is nothing to show a window on: the program should then end with
// status 1. What the user must know about the chosen platform is said once the platform has
// started (endConnectingToDisplay).
bool selectWindowingPlatform();

// Connecting to the display: between these calls, a platform that cannot start ends the program
// with status 1 and one line that no display was found, in place of Qt's abort and its advice.
// Where Qt names it, the line says instead why it could not start (the platform the user named,
// no file left for the connection). Qt's other messages of that time are kept and passed on at
// the end. A display of fewer than 16 bits a pixel, which Qt cannot paint on, ends the program
// the same way.
void beginConnectingToDisplay();
void endConnectingToDisplay();

}  // namespace lirawen
