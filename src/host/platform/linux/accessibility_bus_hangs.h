#pragma once

#include <chrono>

namespace lirawen {

// Whether the desktop's accessibility bus is there but does not answer: its launcher gives an
// address on the session bus, and the bus at that address does not answer the first step of
// joining it (the user's authentication) `within` the time given. A missing session bus or
// accessibility bus, or one that refuses, does not hang. The question is asked on a thread of
// its own, which is left behind where it hangs.
bool accessibilityBusHangs(std::chrono::milliseconds within);

}  // namespace lirawen
