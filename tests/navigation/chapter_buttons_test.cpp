/*
 * Checks chapterButton, which gives each chapter button its name, caption, tooltip and left edge,
 * both at spots around each kind of step and across the whole row. Names are padded to two digits,
 * so chapter 1 is Chap01 and chapter 100 is Chap100.
 */
#include <gtest/gtest.h>

#include "navigation/chapter_buttons.h"

namespace lirawen {
namespace {

struct ButtonCase {
    int chapter;
    const char* name;
    const char* caption;
    const char* toolTipText;
    int left;
};

void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class ChapterButtonRow : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ChapterButtonRow, HoldsItsValues) {
    const ButtonCase& c = GetParam();
    // chapterButtonName must agree with the name in the full button.
    const ChapterButton button = chapterButton(c.chapter);
    EXPECT_EQ(button.name, QLatin1String(c.name));
    EXPECT_EQ(chapterButtonName(c.chapter), QLatin1String(c.name));
    EXPECT_EQ(button.caption, QLatin1String(c.caption));
    EXPECT_EQ(button.toolTipText, QLatin1String(c.toolTipText));
    EXPECT_EQ(button.left, c.left);
}

// Around each kind of step: the first narrow one, runs of full ones, the 420 before 49, the
// three narrow steps in a row and the last button.
INSTANTIATE_TEST_SUITE_P(Spots, ChapterButtonRow,
                         ::testing::Values(ButtonCase{1, "Chap01", "1", "Chapter 1", 30},
                                           ButtonCase{2, "Chap02", "2", "Chapter 2", 540},
                                           ButtonCase{8, "Chap08", "8", "Chapter 8", 3780},
                                           ButtonCase{9, "Chap09", "9", "Chapter 9", 4290},
                                           ButtonCase{10, "Chap10", "10", "Chapter 10", 4830},
                                           ButtonCase{48, "Chap48", "48", "Chapter 48", 25260},
                                           ButtonCase{49, "Chap49", "49", "Chapter 49", 25680},
                                           ButtonCase{52, "Chap52", "52", "Chapter 52", 27210},
                                           ButtonCase{53, "Chap53", "53", "Chapter 53", 27750},
                                           ButtonCase{100, "Chap100", "100", "Chapter 100", 52980},
                                           ButtonCase{150, "Chap150", "150", "Chapter 150", 79860}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChapterButtons, FillThePanelToItsEndWithOnlyTheKnownSteps) {
    // 79860 + ChapterButtonWidth = 80400 pins the width to 540, so a full step equals one button's
    // width.
    EXPECT_EQ(chapterButton(150).left + ChapterButtonWidth, 80400);
    int narrow = 0;
    for (int c = 2; c <= ChapterButtonCount; ++c) {
        const int step = chapterButton(c).left - chapterButton(c - 1).left;
        SCOPED_TRACE(c);
        // Steps between neighbours are 540 normally and 510 for a narrow one, and 420 only from 48
        // to 49, as 25680 − 25260 shows.
        EXPECT_TRUE(step == 540 || step == 510 || (step == 420 && c == 49));
        narrow += step != 540;
    }
    // 131 full steps, 17 narrow ones and the single 420 step give 30 + 131 × 540 + 17 × 510 + 420
    // = 79860, the last button's left.
    EXPECT_EQ(narrow, 18);
}

}  // namespace
}  // namespace lirawen
