/*
 * Checks that installTranslation switches the program's own words to Filipino for the Philippine
 * locale, and falls back to English for German and for English. It covers strip and button names
 * read by a screen reader, a chapter's place, the book-chosen announcement, the usage line and the
 * version text's labels. Captions and tooltips that a button carries as data stay the same in
 * every language.
 */
#include <gtest/gtest.h>

#include <functional>

#include "navigation/book_catalogue.h"
#include "navigation/chapter_buttons.h"
#include "navigation/strip_panels.h"
#include "shell/accessible_texts.h"
#include "shell/command_line.h"
#include "shell/player_layout.h"
#include "shell/translation.h"
#include "shell/version_text.h"

namespace lirawen {
namespace {

// Each test leaves the program's own language behind it.
class Translation : public testing::Test {
  protected:
    // Installing English again after each test means tests that run later see the English texts,
    // whatever locale this one left in place.
    void TearDown() override { installTranslation(QLocale(QLocale::English)); }
};

// The program's own words change with the language, what a screen reader hears of a chapter
// among them; the texts a button carries as its caption or tooltip (the chapter's "Chapter 5", a
// book's full title, the guidance question) never do.
TEST_F(Translation, FilipinoTakesTheProgramsOwnWordsAndLeavesTheToolbarsTexts) {
    const BookEntry& mateo = *findBook(u"Mateo");
    const QString chapter5 = chapterButtonName(5);
    // Each text is read through a function called after the locale is installed, so it picks up
    // the translation that is current at that moment.
    struct Case {
        const char* what;
        std::function<QString()> text;
        QString english, filipino;
    };
    // The 28 passed alongside a chapter's name is the chapter count, which appears in its place as
    // "5 of 28".
    const Case cases[] = {
        {"book strip", [] { return form1AccessibleText(QLatin1String(BookFrameName), 0).name; },
         QStringLiteral("Books"), QStringLiteral("Mga aklat")},
        {"chapter 5's name", [&] { return form1AccessibleText(chapter5, 28).name; },
         QStringLiteral("Chapter 5"), QStringLiteral("Kabanata 5")},
        {"chapter 5's tooltip", [] { return chapterButton(5).toolTipText; },
         QStringLiteral("Chapter 5"), QStringLiteral("Chapter 5")},
        {"chapter 5's place", [&] { return form1AccessibleText(chapter5, 28).description; },
         QStringLiteral("5 of 28"), QStringLiteral("5 ng 28")},
        {"a book's description",
         [] { return form1AccessibleText(QStringLiteral("Mateo"), 0).description; },
         QStringLiteral("Ang Evangelio Ayon Kay MATEO, 4 of 30"),
         QStringLiteral("Ang Evangelio Ayon Kay MATEO, 4 ng 30")},
        {"guidance button",
         [] { return form1AccessibleText(QLatin1String(GuidanceButtonName), 0).name; },
         QStringLiteral("Guidance video"), QStringLiteral("Video ng paggabay")},
        {"guidance question",
         [] { return form1AccessibleText(QLatin1String(GuidanceButtonName), 0).description; },
         guidanceQuestion(), guidanceQuestion()},
        {"a book chosen", [&] { return bookChosenText(mateo); },
         QStringLiteral("Mateo, 28 chapters"), QStringLiteral("Mateo, 28 kabanata")},
        {"usage", [] { return usageLine(QStringLiteral("lirawen")).section(u' ', 0, 1); },
         QStringLiteral("usage: lirawen"), QStringLiteral("paggamit: lirawen")},
        {"version",
         [] {
             // Takes the second line of the version text, up to its colon, which is the label of
             // the chapter-page address.
             return versionText(QStringLiteral("lirawen")).section(u'\n', 1, 1).section(u':', 0, 0);
         },
         QStringLiteral("chapter pages"), QStringLiteral("mga pahina ng kabanata")},
    };
    // A pointer to a member picks which expected column applies to each locale. German has no
    // translation of its own, so it expects the English texts.
    for (const auto& [locale, expected] :
         {std::pair{QLocale(QLocale::Filipino, QLocale::Philippines), &Case::filipino},
          std::pair{QLocale(QLocale::German), &Case::english},
          std::pair{QLocale(QLocale::English), &Case::english}}) {
        installTranslation(locale);
        for (const Case& c : cases)
            EXPECT_EQ(c.text(), c.*expected) << c.what << " in " << locale.name().toStdString();
    }
}

}  // namespace
}  // namespace lirawen
