#pragma once

class QWidget;

namespace lirawen {

// Keeps a top-level window out of the taskbar and the pager. Call right after showing it.
void keepOutOfTaskbar(QWidget* window);

// Puts a top-level window into the topmost band without moving, resizing or showing it: at once
// when its native window exists, else as the native window is made, so that asking for the band
// does not make a window early. Returns whether the request could be made.
bool makeTopmost(QWidget* window);

}  // namespace lirawen
