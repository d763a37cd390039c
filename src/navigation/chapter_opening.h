#pragma once

#include <QString>

#include "host/core/link_opener.h"
#include "navigation/main_window_view.h"

namespace lirawen {

// The Click handling of chapter button `chapter` (1 … 150): hands the text of chapter link slot
// `chapter`, exactly as it stands, to the desktop with the program's folder as working
// directory. A slot never written hands over an empty text. An open that fails is the opener's
// to report (LinkOpener::onFailure).
void openChapter(int chapter, const MainWindowView& view, LinkOpener& opener,
                 const QString& programFolder);

}  // namespace lirawen
