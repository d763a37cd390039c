#include "form1_layout.h"

#include <array>

#include "host/units.h"
#include "navigation/book_catalogue.h"
#include "navigation/chapter_buttons.h"
#include "navigation/strip_button_style.h"

namespace lirawen {

namespace {

constexpr OleColor Black = 0;
constexpr OleColor Yellow = 65535;
constexpr OleColor DarkOlive = rgb(64, 64, 0);

FontPtr msSansSerif(std::int16_t weight) {
    return makeFont({QStringLiteral("MS Sans Serif"), 82500, weight, 0});
}
FontPtr stripFont() {
    return makeFont({QLatin1String(StripButtonFontName), StripButtonFontSizeTenThousandths,
                     StripButtonFontWeight, 0});
}
FontPtr wingdingsBold() { return makeFont({QStringLiteral("Wingdings"), 97500, 700, 2}); }

Placement pictureBox(const char* name, const char* parent, int left, int top, int width,
                     int height, OleColor back, BorderStyle border) {
    Placement p;
    p.kind = Placement::Kind::PictureBox;
    p.name = QLatin1String(name);
    p.parent = QLatin1String(parent);
    p.left = left;
    p.top = top;
    p.width = width;
    p.height = height;
    p.backColor = back;
    p.border = border;
    return p;
}

// The five buttons of the window itself; the strips' buttons come from the catalogues.
struct ShellButton {
    const char* name;
    int left, top, width, height;
    const char* toolTip;
    bool verseScroll;
};

constexpr std::array<ShellButton, 5> ShellButtons{{
    {"Tanong", 60, 30, 1410, 810, "Papaano po ba ang tamang procedure ng pagbabasa ng biblia?", false},
    {"ScrollLeft", 13635, 15, 780, 810, "Scroll Left", false},
    {"ScrollRight", 14460, 15, 780, 810, "Scroll Right", false},
    {"VerseScrollLeft", 14160, 870, 540, 330, "Scroll Verse", true},
    {"VerseScrollRight", 14700, 870, 540, 330, "Scroll Verse", true},
}};

// A button placement; its store starts with the host's own extent entries.
Placement buttonPlacement(const QString& name, const char* parent, int left, int top, int width,
                          int height, const QString& toolTip,
                          const std::shared_ptr<PropertyBag>& store) {
    store->set(QStringLiteral("_extentx"), std::int32_t{hiMetricFromPixels(pixelsFromTwips(width))});
    store->set(QStringLiteral("_extenty"), std::int32_t{hiMetricFromPixels(pixelsFromTwips(height))});
    Placement p;
    p.name = name;
    p.parent = QLatin1String(parent);
    p.left = left;
    p.top = top;
    p.width = width;
    p.height = height;
    p.toolTip = toolTip;
    p.controlClass = QStringLiteral("ButtonEx");
    p.store = store;
    return p;
}

Placement shellButton(const ShellButton& b) {
    auto store = std::make_shared<PropertyBag>();
    Placement p = buttonPlacement(QLatin1String(b.name), "", b.left, b.top, b.width, b.height,
                                  QString::fromUtf8(b.toolTip), store);
    store->set(QStringLiteral("backcolor"), std::int32_t{Black});
    if (b.verseScroll) {
        const bool left = QLatin1String(b.name) == QLatin1String("VerseScrollLeft");
        store->set(QStringLiteral("caption"), QString(QChar(left ? 0xD7 : 0xD8)));
        store->set(QStringLiteral("captionoffsety"), std::int32_t{-1});
        store->set(QStringLiteral("forecolor"), std::int32_t{Yellow});
        store->set(QStringLiteral("font"), wingdingsBold());
        store->set(QStringLiteral("highlightcolor"), static_cast<std::int32_t>(systemColor(ColorWindowText)));
    } else {
        store->set(QStringLiteral("caption"), QString());
        store->set(QStringLiteral("font"), msSansSerif(400));
    }
    store->set(QStringLiteral("mousepointer"), std::int32_t{99});
    return p;
}

Placement bookButton(const BookEntry& book) {
    auto store = std::make_shared<PropertyBag>();
    Placement p = buttonPlacement(book.name, "Picture2", book.left(), BookButtonTop,
                                  BookButtonWidth, BookButtonHeight, book.toolTipText, store);
    store->set(QStringLiteral("caption"), QString(book.caption));
    if (book.captionOffsetX != 0)
        store->set(QStringLiteral("captionoffsetx"), std::int32_t{book.captionOffsetX});
    store->set(QStringLiteral("captionoffsety"), std::int32_t{book.captionOffsetY});
    store->set(QStringLiteral("forecolor"), static_cast<std::int32_t>(book.foreColor));
    store->set(QStringLiteral("font"), stripFont());
    store->set(QStringLiteral("highlightcolor"), static_cast<std::int32_t>(book.highlightColor));
    store->set(QStringLiteral("mousepointer"), std::int32_t{StripButtonMousePointer});
    return p;
}

Placement chapterButtonPlacement(int chapter) {
    const ChapterButton button = chapterButton(chapter);
    auto store = std::make_shared<PropertyBag>();
    Placement p = buttonPlacement(button.name, "Picture5", button.left, ChapterButtonTop,
                                  ChapterButtonWidth, ChapterButtonHeight, button.toolTipText,
                                  store);
    store->set(QStringLiteral("caption"), button.caption);
    store->set(QStringLiteral("forecolor"), static_cast<std::int32_t>(ChapterForeColor));
    store->set(QStringLiteral("font"), stripFont());
    store->set(QStringLiteral("highlightcolor"), static_cast<std::int32_t>(ChapterHighlightColor));
    store->set(QStringLiteral("mousepointer"), std::int32_t{StripButtonMousePointer});
    return p;
}

}  // namespace

FormLayout form1Layout() {
    FormLayout form;
    form.name = QStringLiteral("Form1");
    form.position = FormLayout::Position::Manual;
    form.clientLeft = 45;
    form.clientTop = 435;
    form.clientWidth = 15270;
    form.clientHeight = 1200;
    form.backColor = DarkOlive;
    form.font = msSansSerif(400);

    const OleColor desktop = systemColor(ColorDesktop);
    form.placements.push_back(shellButton(ShellButtons[0]));
    form.placements.push_back(
        pictureBox("Picture1", "", 1530, 15, 12045, 780, Black, BorderStyle::FlatSingle));
    form.placements.push_back(
        pictureBox("Picture2", "Picture1", 0, 0, 60000, 780, desktop, BorderStyle::FlatSingle));
    for (const BookEntry& book : BookCatalogue) form.placements.push_back(bookButton(book));
    form.placements.push_back(
        pictureBox("Picture4", "", 15, 840, 14070, 382, Black, BorderStyle::Sunken3D));
    form.placements.push_back(
        pictureBox("Picture5", "Picture4", 0, 0, 80400, 400, desktop, BorderStyle::None));
    for (int chapter = 1; chapter <= ChapterButtonCount; ++chapter)
        form.placements.push_back(chapterButtonPlacement(chapter));
    for (std::size_t i = 1; i < ShellButtons.size(); ++i)
        form.placements.push_back(shellButton(ShellButtons[i]));
    return form;
}

}  // namespace lirawen
