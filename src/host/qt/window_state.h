#pragma once

class QWidget;

namespace lirawen {

// Keeps a top-level window out of the taskbar and the pager. Call right after showing it.
void keepOutOfTaskbar(QWidget* window);

// Puts a top-level window into the topmost band without moving, resizing or showing it.
// Returns whether the request could be made.
bool makeTopmost(QWidget* window);

}  // namespace lirawen
