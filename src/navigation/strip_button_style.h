#pragma once

namespace lirawen {

// What the book and the chapter buttons share: the caption font. Their mouse pointer, the
// button's own stored cursor image, is every placed button's (MousePointerCustom).
inline constexpr char StripButtonFontName[] = "MS Sans Serif";
inline constexpr int StripButtonFontSizeTenThousandths = 82500;  // 8.25 pt
inline constexpr int StripButtonFontWeight = 700;                // bold

}  // namespace lirawen
