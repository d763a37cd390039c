#pragma once

#include <QPoint>

namespace lirawen {

// Where the pointer is on the screen now, in the screen's device-independent pixels; answered
// from the events the program is told where the platform can, without asking the display.
QPoint pointerPosition();

}  // namespace lirawen
