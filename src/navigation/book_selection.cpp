#include "navigation/book_selection.h"

#include <algorithm>

#include "navigation/chapter_buttons.h"
#include "navigation/chapter_link_table.h"
#include "navigation/title_prefix.h"

namespace lirawen {

namespace {

void hideChapters(MainWindowView& view, int first, int last) {
    for (int chapter = first; chapter <= last; ++chapter) view.setChapterVisible(chapter, false);
}

}  // namespace

void showChapter(MainWindowView& view) {
    for (int chapter = 1; chapter <= ChapterButtonCount; ++chapter) {
        view.setChapterVisible(chapter, true);
    }
}

void HideProcedure::operator()(MainWindowView& view) const {
    hideChapters(view, first, last);
}

void selectBook(const BookEntry& book, MainWindowView& view) {
    const int n = book.chapters;
    view.setChapterPanelLeft(0);
    view.setTitle(TitlePrefix + book.bookTitle());
    showChapter(view);
    for (int chapter = 1; chapter <= n; ++chapter) {
        view.setChapterLink(chapter, ChapterLinkTable::link(book, chapter));
    }
    // No range begins just above twelve chapters, so the buttons between n and the first range
    // wholly above it are hidden one by one; for the catalogue's counts that is Chap13 alone.
    const auto above = std::ranges::find_if(
        HideProcedures, [n](const HideProcedure& procedure) { return procedure.first > n; });
    hideChapters(view, n + 1,
                 above == HideProcedures.end() ? ChapterButtonCount : above->first - 1);
    std::for_each(above, HideProcedures.end(),
                  [&view](const HideProcedure& procedure) { procedure(view); });
}

}  // namespace lirawen
