/*
 * Pins the book catalogue's contents: the order, places and chapter counts of its 30 books, the
 * rows whose caption, offset, tooltip or title differ from the rest, the values all rows share,
 * and the exact bytes of the window-title prefix. Lookups go through findBook, which must hand
 * back the catalogue's own entry.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "navigation/book_catalogue.h"
#include "navigation/title_prefix.h"

namespace lirawen {
namespace {

TEST(BookCatalogue, StripOrderAndChapterCounts) {
    const std::vector<std::pair<QString, int>> expected{
        {"Awit", 150},        {"Kawikaan", 31},    {"Ecclesiastes", 12}, {"Mateo", 28},
        {"Marcos", 16},       {"Lucas", 24},       {"Juan", 21},         {"Gawa", 28},
        {"Roma", 16},         {"I_Corinto", 16},   {"II_Corinto", 13},   {"Galacia", 6},
        {"Efeso", 6},         {"Filipos", 4},      {"Colosas", 4},       {"I_Tesalonica", 5},
        {"II_Tesalonica", 3}, {"I_Timoteo", 6},    {"II_Timoteo", 4},    {"Tito", 3},
        {"Filemon", 1},       {"Hebreo", 13},      {"Santiago", 5},      {"I_Pedro", 5},
        {"II_Pedro", 3},      {"I_Juan", 5},       {"II_Juan", 1},       {"III_Juan", 1},
        {"Judas", 1},         {"Apocalipsis", 22},
    };
    ASSERT_EQ(BookCatalogue.size(), expected.size());
    int total = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const BookEntry& book = BookCatalogue[i];
        SCOPED_TRACE(expected[i].first.toStdString());
        EXPECT_EQ(book.place, static_cast<int>(i) + 1);
        EXPECT_EQ(book.name, expected[i].first);
        EXPECT_EQ(book.chapters, expected[i].second);
        // Compared by address: findBook must point into BookCatalogue, not at a copy.
        EXPECT_EQ(findBook(expected[i].first), &book);
        total += book.chapters;
    }
    // 453 is the sum of the 30 counts above, from 150 for Awit down to 1 for each of the four
    // one-chapter books.
    EXPECT_EQ(total, 453);
    EXPECT_EQ(findBook(u"Genesis"), nullptr);
}

// The rows that break a pattern: spaces in captions, offsets other than 15, place 21's title.
struct RowCase {
    const char* name;
    const char* caption;
    int captionOffsetX;
    const char* toolTipText;
    const char* title;
    // Each place's left edge is 1200 past the one before.
    int left;
};

// Lets gtest print a case by its book name alone in failure messages.
void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

class BookRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(BookRow, HoldsItsValues) {
    const RowCase& c = GetParam();
    const BookEntry* book = findBook(QString::fromLatin1(c.name));
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->caption, QLatin1String(c.caption));
    EXPECT_EQ(book->captionOffsetX, c.captionOffsetX);
    EXPECT_EQ(book->toolTipText, QLatin1String(c.toolTipText));
    // bookTitle pads the stored title on the left with 35 spaces, so Awit's gives 35 spaces and
    // then MGA AWIT.
    EXPECT_EQ(book->bookTitle(), QString(35, u' ') + QLatin1String(c.title));
    EXPECT_EQ(book->left(), c.left);
}

// Each case's name also names the generated test, so names must be distinct and made only of
// letters, digits and underscores. Lefts follow 1200 × (place − 1), so Tito at place 20 gives
// 22800.
INSTANTIATE_TEST_SUITE_P(
    Unusual, BookRow,
    ::testing::Values(
        RowCase{"Awit", "Mga Awit   ", 15, "Mga Awit", "MGA AWIT", 0},
        RowCase{"Kawikaan", "    Kawikaan", 0, "Mga Kawikaan", "KAWIKAAN", 1200},
        RowCase{"Ecclesiastes", "Ecclesiastes       ", 17, "Ecclesiastes; O, Ang Mangangaral",
                "ECCLESIASTES", 2400},
        RowCase{"Lucas", "Lucas", 17, "Ang Evangelio Ayon Kay LUCAS", "LUCAS", 6000},
        RowCase{"Gawa", "Gawa", 15, "Ang Mga GAWA Ng Mga APOSTOL", "GAWA", 8400},
        RowCase{"I_Corinto", "1 Corinto", 12, "Ang UNANG Sulat Ni Pablo Sa Mga Taga CORINTO",
                "I CORINTO", 10800},
        RowCase{"II_Corinto", "2 Corinto", 10, "Ang IKALAWANG Sulat Ni Pablo Sa Mga Taga CORINTO",
                "II CORINTO", 12000},
        RowCase{"I_Tesalonica", "1 Tesalonica", 0,
                "Ang UNANG Sulat Ni Pablo Sa Mga Taga TESALONICA", "I TESALONICA", 18000},
        RowCase{"II_Tesalonica", "2 Tesalonica", 0,
                "Ang IKALAWANG Sulat Ni Pablo Sa Mga Taga TESALONICA", "II TESALONICA", 19200},
        RowCase{"I_Timoteo", "1 Timoteo", 8, "Ang UNANG Sulat Ni Pablo Kay TIMOTEO", "I TIMOTEO",
                20400},
        RowCase{"Tito", "Tito", 23, "Ang Sulat Ni Pablo Kay TITO", "TITO", 22800},
        RowCase{"Filemon", "Filemon", 15, "Ang Sulat Ni Pablo Kay FILEMON", "FILEOMON", 24000},
        RowCase{"Hebreo", "Hebreo", 15, "Ang Sulat Sa Mga HEBREO", "HEBREO", 25200},
        RowCase{"Santiago", "Santiago", 10, "Ang Sulat Ni SANTIAGO", "SANTIAGO", 26400},
        RowCase{"III_Juan", "3 Juan", 15, "Ang IKATLONG Sulat Ni JUAN", "III JUAN", 32400},
        RowCase{"Judas", "Judas", 20, "Ang Sulat Ni JUDAS", "JUDAS", 33600},
        RowCase{"Apocalipsis", "Apocalipsis", 3, "Ang APOCALIPSIS Ni JUAN", "APOCALIPSIS", 34800}),
    [](const auto& info) { return std::string(info.param.name); });

// With place 30 at left 34800, the final check pins BookButtonWidth to 35985 − 34800 = 1185.
TEST(BookCatalogue, RowsShareTheCommonValues) {
    QSet<QString> names;
    for (const BookEntry& book : BookCatalogue) {
        SCOPED_TRACE(book.name.data());
        names.insert(book.name);
        EXPECT_EQ(book.captionOffsetY, 15);
        EXPECT_EQ(book.highlightColor, 8421631u);
        // The foreground splits by place: the first three books take one colour and every later
        // book another.
        EXPECT_EQ(book.foreColor, book.place <= 3 ? 65535u : 16777088u);
        EXPECT_EQ(book.left(), 1200 * (book.place - 1));
        const QString title = book.bookTitle();
        // The title proper must start right after the 35 padding spaces, at index 35.
        EXPECT_TRUE(title.startsWith(QString(35, u' ')) && title.at(35) != u' ');
        EXPECT_FALSE(title.endsWith(u' '));
        EXPECT_EQ(title, title.toUpper());
    }
    // 30 distinct names, so no two rows share a name and findBook has one answer for each.
    EXPECT_EQ(names.size(), 30);
    // The last button ends 15 twips short of the next pitch, like every other.
    EXPECT_EQ(BookCatalogue.back().left() + BookButtonWidth, 30 * 1200 - 15);
}

TEST(TitlePrefix, IsTheProgramThenTheMakerByteForByte) {
    // The 8-byte program name with its leading space, 48 spaces, the 7-byte maker name and 4
    // spaces give 8 + 48 + 7 + 4 = 67 bytes.
    const QByteArray expected =
        QByteArray(" Lirawen") + QByteArray(48, ' ') + QByteArray("Orvanta") + QByteArray(4, ' ');
    // Built from TitlePrefix's raw bytes, so any change of character or length shows.
    EXPECT_EQ(QByteArray(TitlePrefix.data(), TitlePrefix.size()), expected);
    EXPECT_EQ(TitlePrefix.size(), 67);
}

}  // namespace
}  // namespace lirawen
