#pragma once

#include "host/core/mouse_pointer.h"

namespace lirawen {

// What the book and the chapter buttons share: the caption font and the custom mouse pointer
// (the button's own stored cursor image, the same picture on every button).
inline constexpr char StripButtonFontName[] = "MS Sans Serif";
inline constexpr int StripButtonFontSizeTenThousandths = 82500;  // 8.25 pt
inline constexpr int StripButtonFontWeight = 700;                // bold
inline constexpr int StripButtonMousePointer = MousePointerCustom;

}  // namespace lirawen
