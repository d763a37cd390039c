#pragma once

#include <array>

#include "navigation/book_catalogue.h"
#include "navigation/main_window_view.h"

namespace lirawen {

// Makes Chap01 … Chap150 visible, in ascending order.
void showChapter(MainWindowView& view);

// One of the main window's hide procedures: makes chapter buttons first … last invisible, in
// ascending order. Each range begins just above the chapter count of some book.
struct HideProcedure {
    int first;
    int last;
    void operator()(MainWindowView& view) const;
};

inline constexpr HideProcedure hide2to3{2, 3};
inline constexpr HideProcedure hide4{4, 4};
inline constexpr HideProcedure hide5{5, 5};
inline constexpr HideProcedure hide6{6, 6};
inline constexpr HideProcedure hide7to13{7, 13};
inline constexpr HideProcedure hide14to16{14, 16};
inline constexpr HideProcedure hide17to21{17, 21};
inline constexpr HideProcedure hide22{22, 22};
inline constexpr HideProcedure hide23to25{23, 25};
inline constexpr HideProcedure hide25to28{25, 28};  // 25 again: hide23to25 hides it too
inline constexpr HideProcedure hide29to31{29, 31};
inline constexpr HideProcedure hide32to150{32, 150};

// In ascending order of range, the order in which selectBook calls them.
inline constexpr std::array<HideProcedure, 12> HideProcedures{
    hide2to3,   hide4,  hide5,      hide6,      hide7to13,  hide14to16,
    hide17to21, hide22, hide23to25, hide25to28, hide29to31, hide32to150,
};

// Selects `book`: rewinds the chapter strip, retitles the window, shows every chapter button,
// writes the book's links into slots 1 … n and hides the buttons above n. Slots above n keep
// what an earlier selection wrote; their buttons are hidden, so nobody can open them.
void selectBook(const BookEntry& book, MainWindowView& view);

}  // namespace lirawen
