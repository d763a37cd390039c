#pragma once

#include <QString>

#include "host/forms/form_events.h"

namespace lirawen {

struct BookEntry;

// What a listener hears for a part of the main toolbar: each button by what it does or shows,
// each strip by what it holds, and a book or a shown chapter by its place in its strip as well,
// the chosen book having `chapters` chapters. Parts not named here are named by their tooltips.
AccessibleText form1AccessibleText(const QString& part, int chapters);

// What a listener hears once a book is chosen: its name and how many chapters it has.
QString bookChosenText(const BookEntry& book);

// What a listener hears once a chapter's page could not be opened: that, and the reason as a
// sentence, the link being in the note.
QString pageNotOpenedText(const QString& reason);

// The same for the guidance window.
AccessibleText playerAccessibleText(const QString& part);

}  // namespace lirawen
