/*
 * Tests the strip's keyboard helpers. stripMoveOfKey maps a key code to a StripMove or to none,
 * and placeAfter moves a place from 1 within a strip of count buttons by a page size.
 * ChapterNumberTyping builds a chapter number from digits typed one at a time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "navigation/strip_keys.h"

namespace lirawen {
namespace {

using enum StripMove;

TEST(StripKeys, EachMovingKeyHasItsMoveAndNoOtherKeyMoves) {
    // Each code with {} must map to an empty optional; codes not listed are not checked.
    const std::vector<std::pair<int, std::optional<StripMove>>> cases{
        {37, Previous}, {38, Previous},     {39, Next},     {40, Next}, {36, First},
        {35, Last},     {33, PreviousPage}, {34, NextPage}, {9, {}},    {13, {}},
        {32, {}},       {48, {}},           {27, {}},
    };
    for (const auto& [key, move] : cases) EXPECT_EQ(stripMoveOfKey(key), move) << key;
}

struct MoveCase {
    StripMove move;
    int place;
    int count;
    int page;
    int expected;
};

TEST(StripKeys, MovesStopAtTheEndsOfTheStrip) {
    // The result stays within 1..count: NextPage from 140 of 150 with page 25 would reach 165 and
    // stops at 150, and PreviousPage from 30 lands at 5. A page of 0 still lets NextPage move one
    // place, 1 to 2.
    const MoveCase cases[]{
        {Next, 5, 28, 25, 6},          {Previous, 5, 28, 25, 4},
        {Previous, 1, 28, 25, 1},      {Next, 28, 28, 25, 28},
        {First, 17, 28, 25, 1},        {Last, 1, 150, 25, 150},
        {Last, 1, 1, 25, 1},           {NextPage, 1, 150, 25, 26},
        {NextPage, 140, 150, 25, 150}, {PreviousPage, 30, 150, 25, 5},
        {PreviousPage, 3, 30, 10, 1},  {NextPage, 1, 30, 0, 2},
    };
    for (const MoveCase& c : cases)
        EXPECT_EQ(placeAfter(c.move, c.place, c.count, c.page), c.expected)
            << static_cast<int>(c.move) << " from " << c.place << " of " << c.count;
}

struct TypingCase {
    const char* digits;
    int count;
    std::vector<int> chapters;  // after each digit
};

TEST(StripKeys, TypedDigitsNameTheChapterTheyMake) {
    // A digit that would pass count starts a new number: for 1512 of 150, 151 is too large, so the
    // third digit gives 1 and the fourth 12. A 0 alone gives 0, and so does 7 when the count is 1.
    const TypingCase cases[]{
        {"150", 150, {1, 15, 150}},
        {"27", 28, {2, 27}},
        // 29 is past Mateo's last chapter: the 9 starts again.
        {"29", 28, {2, 9}},
        {"1512", 150, {1, 15, 1, 12}},
        {"0", 28, {0}},
        {"05", 28, {0, 5}},
        {"7", 1, {0}},
        {"11", 1, {1, 1}},
    };
    for (const TypingCase& c : cases) {
        ChapterNumberTyping typing;
        std::vector<int> got;
        // Subtracting '0' turns each character into its digit value.
        for (const char* d = c.digits; *d; ++d) got.push_back(typing.type(*d - '0', c.count));
        EXPECT_EQ(got, c.chapters) << c.digits << " of " << c.count;
    }
}

TEST(StripKeys, ARestartedNumberBeginsAfresh) {
    ChapterNumberTyping typing;
    EXPECT_EQ(typing.type(1, 150), 1);
    // restart drops the pending 1, so the 5 is read alone rather than as 15.
    typing.restart();
    EXPECT_EQ(typing.type(5, 150), 5);
}

}  // namespace
}  // namespace lirawen
