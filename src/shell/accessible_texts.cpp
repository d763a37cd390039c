#include "shell/accessible_texts.h"

#include <array>

#include "navigation/book_catalogue.h"
#include "navigation/strip_panels.h"
#include "shell/player_layout.h"

namespace lirawen {

namespace {

struct PartName {
    const char* part;
    const char* name;
};

// The scroll buttons say what they bring into view: their tooltips only say which way.
constexpr std::array<PartName, 6> Form1Names{{
    {BookFrameName, "Books"},
    {ChapterFrameName, "Chapters"},
    {BookScrollLeftName, "Previous books"},
    {BookScrollRightName, "Next books"},
    {ChapterScrollLeftName, "Previous chapters"},
    {ChapterScrollRightName, "Next chapters"},
}};

}  // namespace

// A book is heard by its caption without the spaces that place it on the button, and described
// by its full title, its tooltip.
AccessibleText form1AccessibleText(const QString& part) {
    if (const BookEntry* book = findBook(part))
        return {QString(book->caption).simplified(), QString(book->toolTipText)};
    if (part == QLatin1String(GuidanceButtonName))
        return {QStringLiteral("Guidance video"), guidanceQuestion()};
    for (const PartName& named : Form1Names)
        if (part == QLatin1String(named.part)) return {QString::fromLatin1(named.name), QString()};
    return {};
}

AccessibleText playerAccessibleText(const QString& part) {
    if (part == QLatin1String(VideoAreaName))
        return {QStringLiteral("Video"), guidanceAreaToolTip()};
    return {};
}

}  // namespace lirawen
