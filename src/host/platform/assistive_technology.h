#pragma once

#include <functional>

namespace lirawen {

// Before the application exists: keeps the program on the accessibility bus whenever the desktop
// has one that answers, so that an assistive technology that starts after the program still
// finds it. A bus that does not answer is not joined unless a screen reader already runs.
void stayOnTheAccessibilityBus();

// Tells `changed` whether assistive technology (a screen reader, for one) is active: at once,
// then whenever the platform says that it started or went. Called once, after the application
// object exists.
void watchAssistiveTechnology(std::function<void(bool)> changed);

}  // namespace lirawen
