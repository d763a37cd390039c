/*
 * Checks the scroll rules of the book and chapter strips. Each scroll button names a panel and
 * moves that panel's left offset by a fixed step, stopping at limits; the tests apply presses one
 * after another from a starting offset. They also check which picture boxes turn wheel notches
 * into which scroll button. Finally they check leftShowing, which picks the stop at which a span
 * of a panel comes into view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/scroll_rules.h"

namespace lirawen {
namespace {

// A named sequence of presses, all on one panel, starting from the offset start.
struct PressCase {
    const char* name;
    const char* panel;
    int start;
    std::vector<const char*> presses;
    std::vector<int> offsets;  // the panel's offset after each press
};

class ScrollRulesTest : public ::testing::TestWithParam<PressCase> {};

TEST_P(ScrollRulesTest, EachPressAppliesItsRuleOnce) {
    const PressCase& c = GetParam();
    int left = c.start;
    // The two lists must match in length, or the loop would read offsets past the end.
    ASSERT_EQ(c.presses.size(), c.offsets.size());
    for (std::size_t i = 0; i < c.presses.size(); ++i) {
        const auto rule = scrollRuleFor(QLatin1String(c.presses[i]));
        ASSERT_TRUE(rule.has_value()) << c.presses[i];
        EXPECT_STREQ(rule->panel, c.panel);
        // Each press starts from the previous result, so the sequence checks that the rule
        // accumulates and that the limits hold. For example, the book strip goes 0 to -800 to
        // -1600, and the third press stays at -1600.
        left = scrolledLeft(*rule, left);
        EXPECT_EQ(left, c.offsets[i]) << "after press " << i + 1 << " of " << c.presses[i];
    }
}

// The final lambda names each instance after its case's name field, so a failure shows as, for
// example, BookStripStopsAtMinus1600.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ScrollRulesTest,
    ::testing::Values(
        // The book strip pages ten books at a time and stops at exactly -1600.
        PressCase{"BookStripStopsAtMinus1600",
                  "Picture2",
                  0,
                  {"ScrollRight", "ScrollRight", "ScrollRight"},
                  {-800, -1600, -1600}},
        PressCase{"BookStripStaysAtZero", "Picture2", 0, {"ScrollLeft"}, {0}},
        PressCase{"BookStripReturnsToZero",
                  "Picture2",
                  -1600,
                  {"ScrollLeft", "ScrollLeft", "ScrollLeft"},
                  {-800, 0, 0}},
        // The chapter strip's limit test is less-or-equal: a fifth step is taken at -3568.
        PressCase{"ChapterStripTakesAFifthStepAndStops",
                  "Picture5",
                  0,
                  {"VerseScrollRight", "VerseScrollRight", "VerseScrollRight", "VerseScrollRight",
                   "VerseScrollRight", "VerseScrollRight"},
                  {-892, -1784, -2676, -3568, -4460, -4460}},
        PressCase{"ChapterStripReturnsToZero",
                  "Picture5",
                  -4460,
                  {"VerseScrollLeft", "VerseScrollLeft", "VerseScrollLeft", "VerseScrollLeft",
                   "VerseScrollLeft", "VerseScrollLeft"},
                  {-3568, -2676, -1784, -892, 0, 0}},
        PressCase{"ChapterStripStaysAtZero", "Picture5", 0, {"VerseScrollLeft"}, {0}}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

// Names must match exactly: other buttons have no rule, and even "scrollright" in lower case gets
// none.
TEST(ScrollRules, OnlyTheFourScrollButtonsHaveRules) {
    EXPECT_FALSE(scrollRuleFor(QStringLiteral("Tanong")).has_value());
    EXPECT_FALSE(scrollRuleFor(QStringLiteral("Chap01")).has_value());
    EXPECT_FALSE(scrollRuleFor(QStringLiteral("scrollright")).has_value());
}

TEST(ScrollRules, TheWheelOverAStripWorksItsScrollButtons) {
    // Negative notches map to the right-hand button and positive ones to the left. Zero notches, a
    // box with no strip, or a name in the wrong case gives no button.
    const struct {
        const char* box;
        int notches;
        const char* button;  // nullptr: none
    } cases[] = {
        {"Picture1", -1, "ScrollRight"},
        {"Picture1", 1, "ScrollLeft"},
        {"Picture2", -3, "ScrollRight"},
        {"Picture2", 2, "ScrollLeft"},
        {"Picture4", -1, "VerseScrollRight"},
        {"Picture5", 1, "VerseScrollLeft"},
        {"Picture5", 0, nullptr},
        {"Tanong", -1, nullptr},
        {"picture1", -1, nullptr},
    };
    for (const auto& c : cases) {
        const auto button = scrollButtonForWheel(QString::fromLatin1(c.box), c.notches);
        EXPECT_EQ(button, c.button ? std::optional(QString::fromLatin1(c.button)) : std::nullopt)
            << c.box << " " << c.notches;
    }
}

// Bringing a span of a panel into view takes the scroll buttons' own steps and stops.
TEST(ScrollRules, AStripShowsASpanAtOneOfItsStops) {
    // left is the panel's current offset, start and end give the span in panel coordinates, and
    // viewWidth is the visible width.
    struct ShowCase {
        const char* panel;
        int left, start, end, viewWidth;
        int expected;
    };
    // Book 10 ends at 800, inside the 801-wide view at left 0, so the offset stays 0. Book 11
    // starts at 801 and needs one 800 step. Picture4 has no scroll buttons, so its -10 offset is
    // returned unchanged.
    for (const ShowCase& c : {
             ShowCase{"Picture2", 0, 721, 800, 801, 0},            // book 10, shown
             ShowCase{"Picture2", 0, 801, 880, 801, -800},         // book 11: one step
             ShowCase{"Picture2", 0, 2321, 2400, 801, -1600},      // book 30: two steps
             ShowCase{"Picture2", -1600, 1, 80, 801, 0},           // book 1: back to the start
             ShowCase{"Picture5", 0, 900, 936, 934, -892},         // past the view by two pixels
             ShowCase{"Picture5", 0, 5324, 5360, 934, -4460},      // the last chapter: last stop
             ShowCase{"Picture5", -4460, 1784, 1820, 934, -1784},  // back three steps
             ShowCase{"Picture4", -10, 5000, 5036, 934, -10},      // no scroll buttons
         }) {
        SCOPED_TRACE(std::string(c.panel) + " " + std::to_string(c.start));
        EXPECT_EQ(leftShowing(QLatin1String(c.panel), c.left, c.start, c.end, c.viewWidth),
                  c.expected);
    }
}

}  // namespace
}  // namespace lirawen
