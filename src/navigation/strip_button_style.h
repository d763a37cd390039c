#pragma once

namespace lirawen {

// What the book and the chapter buttons share: the caption font and the custom mouse pointer
// (99: the button's own stored cursor image, the same picture on every button).
inline constexpr char StripButtonFontName[] = "MS Sans Serif";
inline constexpr int StripButtonFontSizeTenThousandths = 82500;  // 8.25 pt
inline constexpr int StripButtonFontWeight = 700;                // bold
inline constexpr int StripButtonMousePointer = 99;

}  // namespace lirawen
