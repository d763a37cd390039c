/*
 * Maps classic key codes to moves along a button strip, turns a move into a place clamped to the
 * strip's ends, and builds a chapter number from typed digits. ChapterNumberTyping keeps the
 * partial number between calls.
 */
#include "navigation/strip_keys.h"

#include <algorithm>
#include <array>
#include <utility>

namespace lirawen {

namespace {

// The strips lie across the toolbar: Left and Up go back along them, Right and Down on.
constexpr std::array<std::pair<int, StripMove>, 8> KeyMoves{{
    {37, StripMove::Previous},      // Left
    {38, StripMove::Previous},      // Up
    {39, StripMove::Next},          // Right
    {40, StripMove::Next},          // Down
    {36, StripMove::First},         // Home
    {35, StripMove::Last},          // End
    {33, StripMove::PreviousPage},  // Page Up
    {34, StripMove::NextPage},      // Page Down
}};

}  // namespace

std::optional<StripMove> stripMoveOfKey(int keyCode) {
    for (const auto& [key, move] : KeyMoves)
        if (key == keyCode) return move;
    return std::nullopt;
}

// A page of 0 or less still moves one place, and a count below 1 clamps every move to place 1.
// From place 3 of 30 with page 8, PreviousPage gives -5, which is clamped to 1.
int placeAfter(StripMove move, int place, int count, int page) {
    const int step = std::max(page, 1);
    int to = place;
    switch (move) {
        case StripMove::Previous:
            to = place - 1;
            break;
        case StripMove::Next:
            to = place + 1;
            break;
        case StripMove::First:
            to = 1;
            break;
        case StripMove::Last:
            to = count;
            break;
        case StripMove::PreviousPage:
            to = place - step;
            break;
        case StripMove::NextPage:
            to = place + step;
            break;
    }
    return std::clamp(to, 1, std::max(count, 1));
}

// With count 150, typing 1, 2, 3 gives 1, 12, 123. A fourth digit 4 would make 1234, which is too
// large, so the number restarts at 4. A first digit 0 names nothing and leaves the number at 0,
// and the next digit starts afresh.
int ChapterNumberTyping::type(int digit, int count) {
    const auto names = [count](int n) { return n >= 1 && n <= count; };
    if (const int longer = typed_ * 10 + digit; typed_ != 0 && names(longer))
        return typed_ = longer;
    typed_ = names(digit) ? digit : 0;
    return typed_;
}

}  // namespace lirawen
