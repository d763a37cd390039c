#pragma once

#include <functional>

namespace lirawen {

// Calls `moved` on the user-interface thread after each motion of the pointer that the program's
// own windows are not told of: over other programs' windows, under another program's grab, off
// the screen's edge. An empty function stops the watch, which then costs nothing. Where the
// platform tells the program's windows of every motion over them and of the pointer leaving
// them, and no other program can hold the pointer over them, there is nothing more to tell.
void watchPointerMotion(std::function<void()> moved);

}  // namespace lirawen
