#pragma once

#include <QString>

#include "host/link_opener.h"
#include "main_window_view.h"

namespace lirawen {

// The Click handling of chapter button `chapter` (1 … 150): hands the text of ChapterLink slot
// `chapter`, exactly as it stands, to the desktop with the program's folder as working
// directory. A slot never written hands over an empty text. What the desktop makes of the
// request is its own affair.
void OpenChapter(int chapter, const MainWindowView& view, LinkOpener& opener,
                 const QString& programFolder);

}  // namespace lirawen
