#pragma once

#include <cstdint>

namespace lirawen {

// The look a ButtonEx is drawn in. redraw takes any 32-bit value (the Value property asks for
// one); these are the named ones.
enum class ButtonState : std::int32_t {
    Down = 0,
    Up = 1,
    Over = 2,
    Disabled = 3,  // recorded for a disabled skinned button
    Focused = 4,   // the at-rest face of a button that shows focus; only inside paintSkin
};

}  // namespace lirawen
