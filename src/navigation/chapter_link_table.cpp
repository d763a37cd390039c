#include "navigation/chapter_link_table.h"

#include <QLatin1String>
#include <QtGlobal>
#include <algorithm>
#include <array>

#include "navigation/video_site.h"

namespace lirawen {

namespace {

constexpr std::array<int, ChapterLinkTable::Size> VideoNumbers{
#include "navigation/chapter_video_numbers.inc"
};
static_assert(VideoNumbers.back() != 0, "chapter_video_numbers.inc lacks numbers");

// Where each book's chapters begin in VideoNumbers, by place.
std::array<int, 31> firstIndexByPlace() {
    std::array<int, 31> first{};  // place 0 unused: places count from 1
    int index = 0;
    for (const auto& book : BookCatalogue) {
        first[book.place] = index;
        index += book.chapters;
    }
    Q_ASSERT(index == ChapterLinkTable::Size);
    return first;
}

}  // namespace

const QString& ChapterLinkTable::head() {
    // Made once: every book selection writes all 150 links.
    static const QString made = QLatin1String("http://") + QLatin1String(VideoHost) +
                                QLatin1String("/video/play?vid=") + QLatin1String(VideoId) +
                                QLatin1Char('.');
    return made;
}

int ChapterLinkTable::videoNumber(const BookEntry& book, int chapter) {
    static const auto first = firstIndexByPlace();
    Q_ASSERT(chapter >= 1 && chapter <= book.chapters);
    return VideoNumbers[first[book.place] + chapter - 1];
}

// Written straight into one string: every book selection makes up to 150 of them.
QString ChapterLinkTable::link(const BookEntry& book, int chapter) {
    std::array<char16_t, 10> digits;
    auto first = digits.end();
    for (int n = videoNumber(book, chapter); first == digits.end() || n > 0; n /= 10)
        *--first = static_cast<char16_t>(u'0' + n % 10);
    const QString& start = head();
    QString link(start.size() + (digits.end() - first), Qt::Uninitialized);
    std::copy(first, digits.end(), std::copy(start.begin(), start.end(), link.begin()));
    return link;
}

std::span<const int, ChapterLinkTable::Size> ChapterLinkTable::videoNumbers() {
    return VideoNumbers;
}

}  // namespace lirawen
