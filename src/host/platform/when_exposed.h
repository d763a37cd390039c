#pragma once

#include <functional>

class QWidget;

namespace lirawen {

// Runs `action` once the top-level window is on the screen (at once if it is already): a window
// manager acts only on a window it manages.
void whenExposed(QWidget* window, std::function<void()> action);

}  // namespace lirawen
