#include <QWidget>

#include "host/platform/window_state.h"

namespace lirawen {

// The same on every platform: Qt shows and raises the window the platform's way.
void bringToFront(QWidget* window) {
    if (window->isMinimized()) window->showNormal();
    window->raise();
    activateForUser(window);
}

}  // namespace lirawen
