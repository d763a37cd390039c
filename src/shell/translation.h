#pragma once

#include <QLocale>

namespace lirawen {

// Gives the running application the program's own texts in the user's language, where a
// translation of them is built in; the window titles, captions and tooltips stay as they are in
// every language. Made again with each application object.
void installTranslation(const QLocale& locale = QLocale::system());

}  // namespace lirawen
