#include <gtest/gtest.h>

#include "navigation/book_selection.h"
#include "navigation/chapter_link_table.h"
#include "navigation/chapter_opening.h"
#include "navigation/recording_view.h"

namespace lirawen {
namespace {

using testing::RecordingView;

struct Request {
    QString link;
    QString workingDirectory;
    bool operator==(const Request&) const = default;
};

class RecordingOpener final : public LinkOpener {
  public:
    void open(const QString& link, const QString& workingDirectory) override {
        requests.push_back({link, workingDirectory});
    }
    std::vector<Request> requests;
};

const QString Folder = QStringLiteral("/opt/lirawen dir/bin");

QString linkOf(const char* name, int chapter) {
    return ChapterLinkTable::link(*findBook(QString::fromLatin1(name)), chapter);
}

TEST(OpenChapter, HandsOverTheSlotOfItsButton) {
    RecordingView view;
    RecordingOpener opener;
    selectBook(BookCatalogue.front(), view);
    openChapter(1, view, opener, Folder);
    openChapter(150, view, opener, Folder);
    selectBook(*findBook(u"Judas"), view);
    openChapter(1, view, opener, Folder);
    selectBook(*findBook(u"Roma"), view);
    selectBook(*findBook(u"Lucas"), view);
    openChapter(16, view, opener, Folder);
    openChapter(16, view, opener, Folder);
    const std::vector<Request> expected{
        {linkOf("Awit", 1), Folder},   {linkOf("Awit", 150), Folder}, {linkOf("Judas", 1), Folder},
        {linkOf("Lucas", 16), Folder}, {linkOf("Lucas", 16), Folder},
    };
    EXPECT_EQ(opener.requests, expected);
    EXPECT_TRUE(opener.requests.front().link.endsWith(u".917414"));
}

TEST(OpenChapter, PassesTheSlotTextUntouched) {
    for (const QString& text : {QString(), QStringLiteral(" http://a b/?x=%20&y \n"),
                                QStringLiteral("http://h/video/play?vid=x.1")}) {
        RecordingView view;
        RecordingOpener opener;
        if (!text.isNull()) view.links[7] = text;
        openChapter(7, view, opener, Folder);
        ASSERT_EQ(opener.requests.size(), 1u);
        EXPECT_EQ(opener.requests[0].link, text);
        EXPECT_EQ(opener.requests[0].workingDirectory, Folder);
    }
}

}  // namespace
}  // namespace lirawen
