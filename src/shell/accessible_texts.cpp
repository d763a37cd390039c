#include "shell/accessible_texts.h"

#include <QCoreApplication>
#include <array>

#include "navigation/book_catalogue.h"
#include "navigation/chapter_buttons.h"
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
    {BookFrameName, QT_TRANSLATE_NOOP("AccessibleTexts", "Books")},
    {ChapterFrameName, QT_TRANSLATE_NOOP("AccessibleTexts", "Chapters")},
    {BookScrollLeftName, QT_TRANSLATE_NOOP("AccessibleTexts", "Previous books")},
    {BookScrollRightName, QT_TRANSLATE_NOOP("AccessibleTexts", "Next books")},
    {ChapterScrollLeftName, QT_TRANSLATE_NOOP("AccessibleTexts", "Previous chapters")},
    {ChapterScrollRightName, QT_TRANSLATE_NOOP("AccessibleTexts", "Next chapters")},
}};

QString translated(const char* text) {
    return QCoreApplication::translate("AccessibleTexts", text);
}

// A book's caption without the spaces that place it on the button.
QString heardName(const BookEntry& book) {
    return QString(book.caption).simplified();
}

QString placeInStrip(int place, int count) {
    return translated(QT_TRANSLATE_NOOP("AccessibleTexts", "%1 of %2")).arg(place).arg(count);
}

}  // namespace

// A book is heard by its caption without the spaces that place it on the button, and described
// by its full title, its tooltip, unless that says its name again, then by its place.
AccessibleText form1AccessibleText(const QString& part, int chapters) {
    if (const BookEntry* book = findBook(part)) {
        const QString name = heardName(*book);
        QString description(book->toolTipText);
        if (description == name) description.clear();
        if (!description.isEmpty()) description += QLatin1String(", ");
        return {name, description + placeInStrip(book->place, int(BookCatalogue.size()))};
    }
    // A chapter is heard in the user's language, though its tooltip stays as it is.
    if (const int chapter = chapterOfButton(part))
        return {translated(QT_TRANSLATE_NOOP("AccessibleTexts", "Chapter %1")).arg(chapter),
                chapter <= chapters ? placeInStrip(chapter, chapters) : QString()};
    if (part == QLatin1String(GuidanceButtonName))
        return {translated(QT_TRANSLATE_NOOP("AccessibleTexts", "Guidance video")),
                guidanceQuestion()};
    for (const PartName& named : Form1Names)
        if (part == QLatin1String(named.part)) return {translated(named.name), QString()};
    return {};
}

QString bookChosenText(const BookEntry& book) {
    const QString name = heardName(book);
    return book.chapters == 1
               ? translated(QT_TRANSLATE_NOOP("AccessibleTexts", "%1, 1 chapter")).arg(name)
               : translated(QT_TRANSLATE_NOOP("AccessibleTexts", "%1, %2 chapters"))
                     .arg(name)
                     .arg(book.chapters);
}

QString pageNotOpenedText(const QString& reason) {
    const QString said =
        translated(QT_TRANSLATE_NOOP("AccessibleTexts", "The page could not be opened."));
    return reason.isEmpty() ? said : said + u' ' + reason;
}

AccessibleText playerAccessibleText(const QString& part) {
    if (part == QLatin1String(VideoAreaName))
        return {translated(QT_TRANSLATE_NOOP("AccessibleTexts", "Video")), guidanceAreaToolTip()};
    return {};
}

}  // namespace lirawen
