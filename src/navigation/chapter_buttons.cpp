/*
 * Derives each chapter button's name, caption, tooltip and left edge from its number, and maps a
 * button name back to its number. The left edges are computed once, at compile time.
 */
#include "navigation/chapter_buttons.h"

#include <QtGlobal>

namespace lirawen {

namespace {

// Each left is the previous one plus ChapterStep, or plus the listed exception's step: chapter 2
// sits at 30 + 510 = 540, and chapter 3 at 540 + 540 = 1080.
constexpr std::array<int, ChapterButtonCount + 1> chapterLefts() {
    std::array<int, ChapterButtonCount + 1> lefts{};  // index 0 unused: chapters count from 1
    lefts[1] = FirstChapterLeft;
    for (int chapter = 2; chapter <= ChapterButtonCount; ++chapter) {
        int step = ChapterStep;
        for (const auto& exception : ChapterStepExceptions) {
            if (exception.chapter == chapter) step = exception.step;
        }
        lefts[chapter] = lefts[chapter - 1] + step;
    }
    return lefts;
}

constexpr auto ChapterLefts = chapterLefts();

}  // namespace

ChapterButton chapterButton(int chapter) {
    Q_ASSERT(chapter >= 1 && chapter <= ChapterButtonCount);
    const QString number = QString::number(chapter);
    return {
        chapterButtonName(chapter),
        number,
        QStringLiteral("Chapter ") + number,
        ChapterLefts[chapter],
    };
}

QString chapterButtonName(int chapter) {
    Q_ASSERT(chapter >= 1 && chapter <= ChapterButtonCount);
    QString name = QStringLiteral("Chap");
    if (chapter < 10) name += u'0';
    return name += QString::number(chapter);
}

int chapterOfButton(const QString& name) {
    if (!name.startsWith(QLatin1String("Chap"))) return 0;
    bool ok = false;
    // Unpadded digits are accepted too: "Chap7" gives 7, while "Chap151" or "Chapter" give 0.
    const int n = name.mid(4).toInt(&ok);
    return ok && n >= 1 && n <= ChapterButtonCount ? n : 0;
}

}  // namespace lirawen
