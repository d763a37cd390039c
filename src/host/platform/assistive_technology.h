#pragma once

#include <functional>

namespace lirawen {

// Tells `changed` whether assistive technology (a screen reader, for one) is active: at once,
// then whenever the platform says that it started or went. Called once, after the application
// object exists.
void watchAssistiveTechnology(std::function<void(bool)> changed);

}  // namespace lirawen
