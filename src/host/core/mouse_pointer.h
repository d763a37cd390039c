#pragma once

#include <cstdint>

namespace lirawen {

// The MousePointer codes the host treats apart; codes 1 … 15 name the standard shapes
// (widgets/control_host.cpp).
inline constexpr std::int16_t MousePointerDefault = 0;  // whatever the window beneath shows
inline constexpr std::int16_t MousePointerCustom = 99;  // the control's own MouseIcon picture

}  // namespace lirawen
