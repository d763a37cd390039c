/*
 * Checks the chapter link table against the book catalogue. A parameterised suite pins a few
 * chapters to known video numbers. Two sweeps over every chapter of every book then check each
 * link: it is a web address on the configured host with the configured video id, it is the shared
 * head plus six digits, and the numbers fall strictly in catalogue order and equal videoNumbers().
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include "host/core/link_opener.h"
#include "navigation/chapter_link_table.h"
#include "navigation/video_site.h"

namespace lirawen {
namespace {

// One expected row: a book name as findBook takes it, a chapter, and the number that chapter's
// link must end with.
struct TellingRow {
    const char* book;
    int chapter;
    int videoNumber;
};

// gtest prints a failing parameter with this; only book and chapter are shown, e.g. "Awit 150".
void PrintTo(const TellingRow& r, std::ostream* os) {
    *os << r.book << ' ' << r.chapter;
}

class ChapterLinkTelling : public ::testing::TestWithParam<TellingRow> {};

TEST_P(ChapterLinkTelling, HoldsTheKnownNumber) {
    const TellingRow& row = GetParam();
    // findBook gives null for a name outside the catalogue; the ASSERT stops the test before the
    // dereference.
    const BookEntry* book = findBook(QString::fromLatin1(row.book));
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(ChapterLinkTable::videoNumber(*book, row.chapter), row.videoNumber);
    // A link is the head with the number appended in decimal, so the row Awit 1 expects head()
    // followed by "917414".
    EXPECT_EQ(ChapterLinkTable::link(*book, row.chapter),
              ChapterLinkTable::head() + QString::number(row.videoNumber));
}

INSTANTIATE_TEST_SUITE_P(
    Known, ChapterLinkTelling,
    ::testing::Values(TellingRow{"Awit", 1, 917414}, TellingRow{"Awit", 2, 917365},
                      TellingRow{"Awit", 150, 866137}, TellingRow{"Kawikaan", 1, 864821},
                      TellingRow{"Mateo", 1, 856572}, TellingRow{"Judas", 1, 678023},
                      TellingRow{"Apocalipsis", 22, 676800}),
    [](const auto& info) {
        // Names each instance from book and chapter, e.g. "Awit150"; the names must stay unique
        // across the rows.
        return std::string(info.param.book) + std::to_string(info.param.chapter);
    });

// The build's site and video id make links the desktop is handed: a host or id configured wrong
// would have every chapter refused before it reached the browser, or sent elsewhere.
TEST(ChapterLinkTable, EveryLinkIsAWebAddressOnTheConfiguredSite) {
    for (const BookEntry& book : BookCatalogue)
        for (int chapter = 1; chapter <= book.chapters; ++chapter) {
            const QString link = ChapterLinkTable::link(book, chapter);
            ASSERT_TRUE(isWebLink(link)) << link.toStdString();
            const QUrl url(link);
            // QUrl lowercases the host it parses, so the configured VideoHost is lowercased before
            // comparing.
            ASSERT_EQ(url.host(), QString::fromLatin1(VideoHost).toLower()) << link.toStdString();
            ASSERT_TRUE(url.query().startsWith(QLatin1String("vid=") + QLatin1String(VideoId)))
                << link.toStdString();
        }
}

// Read in catalogue order, the links share one head and their numbers fall strictly.
TEST(ChapterLinkTable, EveryLinkHasTheFormAndTheNumbersFallStrictly) {
    const QRegularExpression form(
        QStringLiteral(R"(^http://[A-Za-z0-9.-]+/video/play\?vid=[0-9a-f]{32}\.([0-9]{6})$)"));
    const QString head = ChapterLinkTable::head();
    QSet<QString> links;
    std::vector<int> numbers;
    for (const BookEntry& book : BookCatalogue) {
        for (int chapter = 1; chapter <= book.chapters; ++chapter) {
            const QString link = ChapterLinkTable::link(book, chapter);
            SCOPED_TRACE(link.toStdString());
            const auto match = form.match(link);
            ASSERT_TRUE(match.hasMatch());
            EXPECT_TRUE(link.startsWith(head));
            // With startsWith, this forces everything after the head to be exactly the six
            // captured digits.
            EXPECT_EQ(link.size(), head.size() + 6);
            numbers.push_back(match.captured(1).toInt());
            links.insert(link);
        }
    }
    // ASSERT so a wrong count stops before the pairwise loop; the set having as many entries shows
    // no two chapters share a link.
    ASSERT_EQ(numbers.size(), 453u);
    EXPECT_EQ(links.size(), 453);
    // A strict fall also rules out repeated numbers; the streamed index names the first pair out
    // of order.
    for (std::size_t i = 1; i < numbers.size(); ++i) EXPECT_GT(numbers[i - 1], numbers[i]) << i;
    const auto all = ChapterLinkTable::videoNumbers();
    // videoNumbers() must hold the same numbers in the same catalogue order as the links.
    EXPECT_TRUE(std::equal(all.begin(), all.end(), numbers.begin(), numbers.end()));
}

}  // namespace
}  // namespace lirawen
