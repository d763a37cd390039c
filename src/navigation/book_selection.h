#pragma once

#include <array>

#include "navigation/book_catalogue.h"
#include "navigation/main_window_view.h"

namespace lirawen {

// Makes Chap01 … Chap150 visible, in ascending order.
void ShowChapter(MainWindowView& view);

// One of the main window's hide procedures: makes chapter buttons first … last invisible, in
// ascending order. Each range begins just above the chapter count of some book.
struct HideProcedure {
    int first;
    int last;
    void operator()(MainWindowView& view) const;
};

inline constexpr HideProcedure Hide2to3{2, 3};
inline constexpr HideProcedure Hide4{4, 4};
inline constexpr HideProcedure Hide5{5, 5};
inline constexpr HideProcedure Hide6{6, 6};
inline constexpr HideProcedure Hide7to13{7, 13};
inline constexpr HideProcedure Hide14to16{14, 16};
inline constexpr HideProcedure Hide17to21{17, 21};
inline constexpr HideProcedure Hide22{22, 22};
inline constexpr HideProcedure Hide23to25{23, 25};
inline constexpr HideProcedure Hide25to28{25, 28};  // 25 again: Hide23to25 hides it too
inline constexpr HideProcedure Hide29to31{29, 31};
inline constexpr HideProcedure Hide32to150{32, 150};

// In ascending order of range, the order in which SelectBook calls them.
inline constexpr std::array<HideProcedure, 12> HideProcedures{
    Hide2to3,   Hide4,  Hide5,      Hide6,      Hide7to13,  Hide14to16,
    Hide17to21, Hide22, Hide23to25, Hide25to28, Hide29to31, Hide32to150,
};

// Selects `book`: rewinds the chapter strip, retitles the window, shows every chapter button,
// writes the book's links into slots 1 … n and hides the buttons above n. Slots above n keep
// what an earlier selection wrote; their buttons are hidden, so nobody can open them.
void SelectBook(const BookEntry& book, MainWindowView& view);

}  // namespace lirawen
