#pragma once

#include <optional>

namespace lirawen {

// Where a key moves the focus within a strip of buttons (the books, or the chosen book's
// chapters), its places counted from 1 along the strip.
enum class StripMove { Previous, Next, First, Last, PreviousPage, NextPage };

// The move of a key, by its classic key code; none for a key that does not move in a strip.
std::optional<StripMove> stripMoveOfKey(int keyCode);

// The place a move leads to from `place`, in a strip of `count` places of which `page` show at
// once. A move stops at either end: it never wraps round.
int placeAfter(StripMove move, int place, int count, int page);

// A chapter number typed digit by digit: each digit goes on the number typed so far while that
// names a chapter, and starts a new number where it would not.
class ChapterNumberTyping {
  public:
    // The chapter of `count` that the number names with this digit (0 … 9), or 0 for none.
    int type(int digit, int count);
    // The next digit starts a new number.
    void restart() { typed_ = 0; }

  private:
    int typed_ = 0;
};

}  // namespace lirawen
