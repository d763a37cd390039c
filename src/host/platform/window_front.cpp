#include <QWidget>

#include "host/platform/window_state.h"

namespace lirawen {

// The same on every platform: Qt shows, raises and activates the window the platform's way.
void bringToFront(QWidget* window) {
    if (window->isMinimized()) window->showNormal();
    window->raise();
    window->activateWindow();
}

}  // namespace lirawen
