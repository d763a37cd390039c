/*
 * Reads the chapter's link slot from the view and passes it unchanged to the opener.
 */
#include "navigation/chapter_opening.h"

namespace lirawen {

void openChapter(int chapter, const MainWindowView& view, LinkOpener& opener,
                 const QString& programFolder) {
    opener.open(view.chapterLink(chapter), programFolder);
}

}  // namespace lirawen
