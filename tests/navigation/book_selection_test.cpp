/*
 * Checks selectBook and the chapter-hiding procedures it calls through RecordingView. The view
 * records each call in order as a kind, number, visible flag and text, and also holds the
 * resulting state: panel left, title, a link per slot and visibility per chapter. The call-by-call
 * tests fix the order of selectBook's steps. The sequence tests fix which links survive from
 * earlier selections, since slots above the chosen book's count are hidden but not rewritten.
 */
#include <gtest/gtest.h>

#include <map>
#include <numeric>

#include "navigation/book_selection.h"
#include "navigation/chapter_link_table.h"
#include "navigation/recording_view.h"
#include "navigation/title_prefix.h"

namespace lirawen {
namespace {

using testing::RecordingView;
using Kind = RecordingView::Kind;

// EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions returning void; a
// failure names the book.
const BookEntry& book(const char* name) {
    const BookEntry* entry = findBook(QString::fromLatin1(name));
    EXPECT_NE(entry, nullptr) << name;
    return *entry;
}

// Inclusive range, so (25, 28) gives {25, 26, 27, 28}.
std::vector<int> chaptersFromTo(int first, int last) {
    std::vector<int> chapters(last - first + 1);
    std::iota(chapters.begin(), chapters.end(), first);
    return chapters;
}

// The main window's hide procedures as the toolbar has always had them.
const std::map<std::string, std::pair<int, int>> Ranges{
    {"Hide2to3", {2, 3}},     {"Hide4", {4, 4}},        {"Hide5", {5, 5}},
    {"Hide6", {6, 6}},        {"Hide7to13", {7, 13}},   {"Hide14to16", {14, 16}},
    {"Hide17to21", {17, 21}}, {"Hide22", {22, 22}},     {"Hide23to25", {23, 25}},
    {"Hide25to28", {25, 28}}, {"Hide29to31", {29, 31}}, {"Hide32to150", {32, 150}},
};

// Pairs a procedure with its key in Ranges, by which its expected range is looked up.
struct ProcedureCase {
    const char* name;
    const HideProcedure& procedure;
};

TEST(HideProcedures, EachHidesItsRangeAscendingAndTheyRunInRangeOrder) {
    const ProcedureCase cases[] = {
        {"Hide2to3", hide2to3},     {"Hide4", hide4},           {"Hide5", hide5},
        {"Hide6", hide6},           {"Hide7to13", hide7to13},   {"Hide14to16", hide14to16},
        {"Hide17to21", hide17to21}, {"Hide22", hide22},         {"Hide23to25", hide23to25},
        {"Hide25to28", hide25to28}, {"Hide29to31", hide29to31}, {"Hide32to150", hide32to150},
    };
    // Checked first so HideProcedures[i] below stays in range and no procedure goes unlisted.
    ASSERT_EQ(std::size(cases), HideProcedures.size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        RecordingView view;
        // Starts from all chapters visible, as after showChapter.
        view.visible.fill(true);
        cases[i].procedure(view);
        std::vector<int> hidden;
        for (const auto& call : view.calls) {
            // Any call other than a hide stops the case at once.
            ASSERT_EQ(call.kind, Kind::Visible);
            ASSERT_FALSE(call.visible);
            hidden.push_back(call.number);
        }
        const auto [first, last] = Ranges.at(cases[i].name);
        EXPECT_EQ(hidden, chaptersFromTo(first, last));
        // The table's entries must come in the same order as the cases, with matching bounds.
        EXPECT_EQ(HideProcedures[i].first, first);
        EXPECT_EQ(HideProcedures[i].last, last);
    }
}

TEST(ShowChapter, ShowsEveryChapterAscending) {
    RecordingView view;
    showChapter(view);
    // One show call per chapter button, with chapter c at index c − 1.
    ASSERT_EQ(view.calls.size(), 150u);
    for (int c = 1; c <= 150; ++c) {
        EXPECT_EQ(view.calls[c - 1].number, c);
        EXPECT_TRUE(view.calls[c - 1].visible);
    }
}

// One book for each chapter count; the buttons hidden one by one, then the procedures called.
struct CountCase {
    const char* book;
    int chapters;
    // Chapters hidden by single calls before any procedure. Ecclesiastes has 12, and no procedure
    // starts at 13 because Hide7to13 ends there, so 13 is hidden alone and Hide14to16 onward
    // follow.
    std::vector<int> hiddenDirectly;
    std::vector<std::string> procedures;
};

void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.book;
}

class SelectBookByCount : public ::testing::TestWithParam<CountCase> {};

// The five steps in their order: rewind, retitle, show all, write links, hide above n.
TEST_P(SelectBookByCount, RunsTheFiveStepsInOrder) {
    const CountCase& c = GetParam();
    const BookEntry& entry = book(c.book);
    ASSERT_EQ(entry.chapters, c.chapters);

    RecordingView view;
    // Moved off zero so the rewind to 0 shows both in the first call and in the final state.
    view.panelLeft = -40000;
    selectBook(entry, view);

    std::vector<int> expectedHidden = c.hiddenDirectly;
    for (const auto& name : c.procedures) {
        const auto [first, last] = Ranges.at(name);
        const auto range = chaptersFromTo(first, last);
        expectedHidden.insert(expectedHidden.end(), range.begin(), range.end());
    }
    const auto& calls = view.calls;
    // Two calls for the rewind and the title, 150 shows, one link per chapter, then the hides. For
    // Kawikaan that is 2 + 150 + 31 + 119 = 302, with Hide32to150 hiding 119 buttons.
    ASSERT_EQ(calls.size(), 2 + 150 + c.chapters + expectedHidden.size());
    EXPECT_EQ(calls[0].kind, Kind::PanelLeft);
    EXPECT_EQ(calls[0].number, 0);
    EXPECT_EQ(calls[1].kind, Kind::Title);
    std::size_t i = 2;
    for (int chapter = 1; chapter <= 150; ++chapter, ++i) {
        EXPECT_EQ(calls[i].kind, Kind::Visible);
        EXPECT_EQ(calls[i].number, chapter);
        EXPECT_TRUE(calls[i].visible);
    }
    for (int slot = 1; slot <= c.chapters; ++slot, ++i) {
        EXPECT_EQ(calls[i].kind, Kind::Link);
        EXPECT_EQ(calls[i].number, slot);
        // Slot n takes the link ChapterLinkTable gives for chapter n of the chosen book.
        EXPECT_EQ(calls[i].text, ChapterLinkTable::link(entry, slot));
    }
    std::vector<int> hidden;
    for (; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].kind, Kind::Visible);
        EXPECT_FALSE(calls[i].visible);
        hidden.push_back(calls[i].number);
    }
    // Hide23to25 and Hide25to28 both cover 25, so for a book of fewer than 23 chapters, 25 is
    // expected twice in this list.
    EXPECT_EQ(hidden, expectedHidden);
    // Whatever the order or repeats of the hides, exactly chapters 1 to n end visible.
    EXPECT_EQ(view.visibleChapters(), chaptersFromTo(1, c.chapters));
    EXPECT_EQ(view.panelLeft, 0);
}

std::vector<std::string> allFrom(const char* first) {
    const std::vector<std::string> all{"Hide2to3",   "Hide4",      "Hide5",      "Hide6",
                                       "Hide7to13",  "Hide14to16", "Hide17to21", "Hide22",
                                       "Hide23to25", "Hide25to28", "Hide29to31", "Hide32to150"};
    // The suffix of the procedure list from first on; a name not in the list gives an empty list.
    return {std::find(all.begin(), all.end(), first), all.end()};
}

INSTANTIATE_TEST_SUITE_P(
    EveryCount, SelectBookByCount,
    ::testing::Values(CountCase{"Awit", 150, {}, {}},
                      CountCase{"Kawikaan", 31, {}, {"Hide32to150"}},
                      CountCase{"Mateo", 28, {}, {"Hide29to31", "Hide32to150"}},
                      CountCase{"Lucas", 24, {}, {"Hide25to28", "Hide29to31", "Hide32to150"}},
                      CountCase{"Apocalipsis", 22, {}, allFrom("Hide23to25")},
                      CountCase{"Juan", 21, {}, allFrom("Hide22")},
                      CountCase{"Marcos", 16, {}, allFrom("Hide17to21")},
                      CountCase{"II_Corinto", 13, {}, allFrom("Hide14to16")},
                      CountCase{"Ecclesiastes", 12, {13}, allFrom("Hide14to16")},
                      CountCase{"Galacia", 6, {}, allFrom("Hide7to13")},
                      CountCase{"I_Tesalonica", 5, {}, allFrom("Hide6")},
                      CountCase{"Filipos", 4, {}, allFrom("Hide5")},
                      CountCase{"II_Tesalonica", 3, {}, allFrom("Hide4")},
                      CountCase{"Filemon", 1, {}, allFrom("Hide2to3")}),
    [](const auto& info) { return std::string(info.param.book); });

TEST(SelectBook, EveryBookTitlesTheWindowAndLeavesItsChaptersVisible) {
    const QString prefix =
        QLatin1String(" Lirawen") + QString(48, u' ') + QLatin1String("Orvanta") + QString(4, u' ');
    RecordingView view;
    // Awit first, so every slot already holds a link before the loop's selections.
    selectBook(BookCatalogue.front(), view);
    for (const BookEntry& entry : BookCatalogue) {
        SCOPED_TRACE(entry.name.data());
        selectBook(entry, view);
        // The window title is the fixed prefix, 35 spaces, then the entry's stored title, with
        // each selection replacing the last.
        EXPECT_EQ(view.title, prefix + QString(35, u' ') + entry.title);
        EXPECT_EQ(view.visibleChapters(), chaptersFromTo(1, entry.chapters));
    }
}

// Which book's link a slot holds after a run of selections.
struct SlotExpectation {
    int slot;
    const char* book;
    int chapter;
};

struct SequenceCase {
    const char* label;
    std::vector<const char*> books;
    // The last book's chapter count, which is the highest chapter left visible.
    int visibleUpTo;
    std::vector<SlotExpectation> expectedSlots;
};

void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << c.label;
}

class SelectBookSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(SelectBookSequence, SlotsAboveTheCountKeepEarlierLinks) {
    const SequenceCase& c = GetParam();
    RecordingView view;
    // Each selection runs against the same view, so earlier links stay in the slots that later
    // books don't write.
    for (const char* name : c.books) selectBook(book(name), view);
    EXPECT_EQ(view.visibleChapters(), chaptersFromTo(1, c.visibleUpTo));
    for (const auto& s : c.expectedSlots) {
        SCOPED_TRACE(s.slot);
        EXPECT_EQ(view.links[s.slot], ChapterLinkTable::link(book(s.book), s.chapter));
    }
}

// In AwitThenJudas, Judas writes only slot 1, so slots 2 to 150 keep Awit's links. In
// ShorterThenLonger, Gawa writes slots 1 to 28, so slot 29 keeps Kawikaan's link and slot 32,
// beyond Kawikaan's 31, keeps Awit's.
INSTANTIATE_TEST_SUITE_P(
    Runs, SelectBookSequence,
    ::testing::Values(
        SequenceCase{"AwitThenJudas",
                     {"Awit", "Judas"},
                     1,
                     {{1, "Judas", 1}, {2, "Awit", 2}, {150, "Awit", 150}}},
        SequenceCase{"RomaThenLucas",
                     {"Awit", "Roma", "Lucas"},
                     24,
                     {{1, "Lucas", 1}, {16, "Lucas", 16}, {24, "Lucas", 24}, {25, "Awit", 25}}},
        SequenceCase{"EcclesiastesAfterAwit",
                     {"Awit", "Ecclesiastes"},
                     12,
                     {{12, "Ecclesiastes", 12}, {13, "Awit", 13}}},
        SequenceCase{"ShorterThenLonger",
                     {"Awit", "Kawikaan", "Filipos", "Gawa"},
                     28,
                     {{4, "Gawa", 4}, {28, "Gawa", 28}, {29, "Kawikaan", 29}, {32, "Awit", 32}}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(SelectBook, SameBookTwiceLeavesTheSameStateAndOnlyRewindsAgain) {
    for (const char* name : {"Awit", "Ecclesiastes", "Lucas", "Apocalipsis", "Judas"}) {
        SCOPED_TRACE(name);
        RecordingView view;
        selectBook(book("Awit"), view);
        selectBook(book(name), view);
        // A copy of the state after one selection, to compare against after the repeat.
        const RecordingView first = view;
        // Disturbed so the repeat must rewind the panel again, while the title, links and
        // visibility stay as they were.
        view.panelLeft = -12345;
        selectBook(book(name), view);
        EXPECT_EQ(view.title, first.title);
        EXPECT_EQ(view.links, first.links);
        EXPECT_EQ(view.visible, first.visible);
        EXPECT_EQ(view.panelLeft, 0);
    }
}

}  // namespace
}  // namespace lirawen
