#pragma once

#include <QLatin1String>

namespace lirawen {

// The fixed start of the main window's title: the program's name and, well to the right, its
// maker's. Book selection is the only code that sets the title, so the text lives beside it;
// the book's title follows it directly and brings its own leading spaces.
inline constexpr QLatin1String TitlePrefix(
    " Lirawen"
    "                                                "
    "Orvanta"
    "    ");

}  // namespace lirawen
