/*
 * Hands the motion callback to the application's pointer tracker, which selects raw motion while
 * one is set.
 */
#include "host/platform/pointer_motion.h"

#include <utility>

#include "host/platform/x11/pointer_tracker.h"

namespace lirawen {

void watchPointerMotion(std::function<void()> moved) {
    PointerTracker::instance().watchMotion(std::move(moved));
}

}  // namespace lirawen
