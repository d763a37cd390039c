/*
 * Answers the pointer's screen position from the application's pointer tracker.
 */
#include "host/platform/pointer_position.h"

#include "host/platform/x11/pointer_tracker.h"

namespace lirawen {

QPoint pointerPosition() {
    return PointerTracker::instance().position();
}

}  // namespace lirawen
