/*
 * Tests openChapter, which takes the link stored in a chapter's slot of the view and hands it,
 * with a working directory, to a LinkOpener. RecordingOpener keeps both what reaches openWebLink
 * and what its failure callback reports as refused. The view's slots are filled by selectBook. The
 * tests check that each click opens the link of the book selected last, that a repeated click
 * opens again, and that slot texts which are not plain web addresses are refused rather than
 * opened.
 */
#include <gtest/gtest.h>

#include "navigation/book_selection.h"
#include "navigation/chapter_link_table.h"
#include "navigation/chapter_opening.h"
#include "navigation/recording_view.h"

namespace lirawen {
namespace {

using testing::RecordingView;

// One call that reached the desktop; the defaulted == lets whole vectors of requests be compared
// at once.
struct Request {
    QString link;
    QString workingDirectory;
    bool operator==(const Request&) const = default;
};

// Records what reaches the desktop, and what is refused before it.
class RecordingOpener final : public LinkOpener {
  public:
    RecordingOpener() {
        // LinkOpener calls this for a link it refuses; the reason argument is ignored, and the
        // text is kept to show a refusal was reported.
        onFailure([this](const QString& link, const QString&) { refused.push_back(link); });
    }
    std::vector<Request> requests;
    std::vector<QString> refused;

  private:
    // Only links that pass LinkOpener's check arrive here, so requests holds exactly what the
    // desktop would be handed.
    void openWebLink(const QString& link, const QString& workingDirectory) override {
        requests.push_back({link, workingDirectory});
    }
};

// A folder with a space in it, compared as handed over, so a path cut at the space would fail.
const QString Folder = QStringLiteral("/opt/lirawen dir/bin");

QString linkOf(const char* name, int chapter) {
    // Dereferences findBook's result unchecked, so the name must be a catalogue book.
    return ChapterLinkTable::link(*findBook(QString::fromLatin1(name)), chapter);
}

TEST(OpenChapter, HandsOverTheSlotOfItsButton) {
    RecordingView view;
    RecordingOpener opener;
    // selectBook writes the book's links into the view's slots, and openChapter reads the slot, so
    // each opening follows the book selected last.
    selectBook(BookCatalogue.front(), view);
    openChapter(1, view, opener, Folder);
    openChapter(150, view, opener, Folder);
    selectBook(*findBook(u"Judas"), view);
    openChapter(1, view, opener, Folder);
    // Roma is replaced by Lucas with no click between, so no Roma link is expected; Lucas 16 is
    // opened twice and both requests are expected.
    selectBook(*findBook(u"Roma"), view);
    selectBook(*findBook(u"Lucas"), view);
    openChapter(16, view, opener, Folder);
    openChapter(16, view, opener, Folder);
    const std::vector<Request> expected{
        {linkOf("Awit", 1), Folder},   {linkOf("Awit", 150), Folder}, {linkOf("Judas", 1), Folder},
        {linkOf("Lucas", 16), Folder}, {linkOf("Lucas", 16), Folder},
    };
    EXPECT_EQ(opener.requests, expected);
    // Ties the first request to the known number of Awit 1.
    EXPECT_TRUE(opener.requests.front().link.endsWith(u".917414"));
}

// Whatever a slot holds, only a web address reaches the desktop: handed any other text, the
// desktop would run a program or open a file.
TEST(OpenChapter, HandsTheDesktopOnlyAWebAddress) {
    const struct {
        const char16_t* slot;  // nullptr: the slot was never written
        bool opened;
    } cases[] = {
        {nullptr, false},
        {u"", false},
        {u"http://h/video/play?vid=x.1", true},
        {u"HTTPS://h/video/play?vid=x.1", true},
        {u" http://a b/?x=%20&y \n", false},
        {u"http://h/video/play?vid=x.1\n", false},
        {u"file:///etc/passwd", false},
        {u"C:\\Windows\\System32\\calc.exe", false},
        {u"calc.exe", false},
        {u"javascript:alert(1)", false},
        {u"http://", false},
        {u"https:relative/path", false},
        {u"ftp://h/file", false},
        {u"\\\\server\\share\\run.exe", false},
    };
    for (const auto& c : cases) {
        const QString text = c.slot ? QString::fromUtf16(c.slot) : QString();
        RecordingView view;
        RecordingOpener opener;
        // Only written slots are set, so the nullptr case reads the slot as RecordingView starts
        // it.
        if (c.slot) view.links[7] = text;
        openChapter(7, view, opener, Folder);
        if (c.opened) {
            // An accepted text is handed over unchanged with the folder, exactly once, and nothing
            // is refused.
            EXPECT_EQ(opener.requests, (std::vector<Request>{{text, Folder}}))
                << text.toStdString();
            EXPECT_TRUE(opener.refused.empty());
        } else {
            EXPECT_TRUE(opener.requests.empty()) << text.toStdString();
            // A refused text is reported once through the failure callback exactly as it stood in
            // the slot, stray spaces and trailing newline included.
            EXPECT_EQ(opener.refused, std::vector<QString>{text}) << text.toStdString();
        }
    }
}

}  // namespace
}  // namespace lirawen
