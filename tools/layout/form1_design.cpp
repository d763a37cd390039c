/*
 * Builds the main window's stored layout: the form's own values, then placements for the question
 * button, the book frame, panel and buttons, the chapter frame, panel and buttons, and the two
 * pairs of scroll buttons. Each button is a real ButtonEx created on a DesignSite by
 * Designer::button. It is given skins and a style through its setters, and its writeProperties
 * output is kept in a PropertyBag on the placement. Parent names tie panels to frames and buttons
 * to panels.
 */
#include "form1_design.h"

#include <array>
#include <functional>

#include "controls/buttonex/button_ex.h"
#include "design_site.h"
#include "host/core/mouse_pointer.h"
#include "host/core/units.h"
#include "navigation/book_catalogue.h"
#include "navigation/chapter_buttons.h"
#include "navigation/strip_button_style.h"
#include "navigation/strip_panels.h"

namespace lirawen {

namespace {

constexpr OleColor Black = 0;
// OLE colours hold red in the low byte, so 65535 sets red and green to full: yellow.
constexpr OleColor Yellow = 65535;
constexpr OleColor DarkOlive = rgb(64, 64, 0);

FontPtr msSansSerif(std::int16_t weight) {
    return makeFont(
        {QLatin1String(StripButtonFontName), StripButtonFontSizeTenThousandths, weight, 0});
}
FontPtr wingdingsBold() {
    return makeFont({QStringLiteral("Wingdings"), 97500, 700, 2});
}

// The skin pair a family wears: normal and hover.
struct Skins {
    const char* normal;
    const char* hover;
};
constexpr Skins ChapterSkin{"skins/chapter-normal.bmp", "skins/chapter-hover.bmp"};
constexpr Skins BookSkin{"skins/book-normal.bmp", "skins/book-hover.bmp"};
constexpr Skins ScrollLeftSkin{"skins/scroll-left-normal.bmp", "skins/scroll-left-hover.bmp"};
constexpr Skins ScrollRightSkin{"skins/scroll-right-normal.bmp", "skins/scroll-right-hover.bmp"};
constexpr Skins QuestionSkin{"skins/question-normal.bmp", "skins/question-hover.bmp"};
constexpr const char* HandCursor = "cursors/hand.cur";

class Designer {
  public:
    Designer(const ArtworkFiles& artwork, FontPtr ambient)
        : artwork_(artwork), ambient_(std::move(ambient)) {}

    // Places a new button, lets `style` set its values, and stores what it saves.
    Placement button(const QString& name, const char* parent, int left, int top, int width,
                     int height, const QString& toolTip, const Skins& skins,
                     const std::function<void(ButtonEx&)>& style) const {
        // The site must exist before the button it serves, and attaching afterwards lets size
        // changes reach the button. initProperties runs before any setter, so every value below
        // overrides a default.
        DesignSite site(ambient_);
        ButtonEx b(site);
        site.attach(&b);
        b.initialize();
        b.initProperties();
        // A placed button wears its family's skins and the hand; the other faces are unset.
        b.setSkinDisabled(nullptr);
        b.setSkinDown(nullptr);
        b.setSkinFocus(nullptr);
        b.setSkinUp(artwork_.picture(QLatin1String(skins.normal)));
        b.setSkinOver(artwork_.picture(QLatin1String(skins.hover)));
        b.setMouseIcon(artwork_.picture(QLatin1String(HandCursor)));
        b.setMousePointer(MousePointerCustom);
        // Runs last, so a style may override anything set above.
        style(b);

        // The bag outlives this call through the shared pointer, while the site and button are
        // destroyed on return, so only what was stored is kept.
        auto store = std::make_shared<PropertyBag>();
        // Extents go from twips to whole pixels to HiMetric, in the same bag the button then
        // writes into.
        store->set(QStringLiteral("_extentx"), hiMetricFromPixels(pixelsFromTwips(width)));
        store->set(QStringLiteral("_extenty"), hiMetricFromPixels(pixelsFromTwips(height)));
        b.writeProperties(*store);

        Placement p;
        p.name = name;
        p.parent = QLatin1String(parent);
        p.left = left;
        p.top = top;
        p.width = width;
        p.height = height;
        p.toolTip = toolTip;
        p.controlClass = QLatin1String(ButtonEx::ClassName);
        p.store = std::move(store);
        return p;
    }

  private:
    const ArtworkFiles& artwork_;
    FontPtr ambient_;
};

Placement pictureBox(const char* name, const char* parent, int left, int top, int width, int height,
                     OleColor back, BorderStyle border) {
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

// The buttons of the window itself; the strips' buttons come from the catalogues.
struct ShellButton {
    const char* name;
    int left, top, width, height;
    const char* toolTip;
    Skins skins;
};

constexpr const char* GuidanceQuestion =
    "Papaano po ba ang tamang procedure ng pagbabasa ng biblia?";

constexpr ShellButton Tanong{"Tanong", 60, 30, 1410, 810, GuidanceQuestion, QuestionSkin};
// The book scroll pair sits right of the book frame, which ends at 1530 + 12045 = 13575:
// ScrollLeft spans 13635 to 14415, and ScrollRight starts 45 twips later.
constexpr std::array<ShellButton, 2> BookScrollButtons{{
    {"ScrollLeft", 13635, 15, 780, 810, "Scroll Left", ScrollLeftSkin},
    {"ScrollRight", 14460, 15, 780, 810, "Scroll Right", ScrollRightSkin},
}};
// The arrowheads of the symbol font: 0xD7 points left, 0xD8 right.
constexpr std::array<std::pair<ShellButton, char16_t>, 2> VerseScrollButtons{{
    {{"VerseScrollLeft", 14160, 870, 540, 330, "Scroll Verse", ChapterSkin}, 0xD7},
    {{"VerseScrollRight", 14700, 870, 540, 330, "Scroll Verse", ChapterSkin}, 0xD8},
}};

Placement shellButton(const Designer& d, const ShellButton& b,
                      const std::function<void(ButtonEx&)>& style) {
    // An empty parent name, as the frames also use, places the button on the window rather than on
    // a panel.
    return d.button(QLatin1String(b.name), "", b.left, b.top, b.width, b.height,
                    QString::fromUtf8(b.toolTip), b.skins, style);
}

// Artwork only: black behind the skin, no caption, the regular font.
void plainStyle(ButtonEx& b) {
    b.setBackColor(Black);
    b.setCaption(QString());
    b.setFont(msSansSerif(400));
}

}  // namespace

// Positions and sizes are in twips. The 1200-twip client height ends exactly at the verse buttons'
// bottom, 870 + 330, and the width leaves 30 twips past the last button, which ends at 15240.
FormLayout designForm1(const ArtworkFiles& artwork) {
    FormLayout form;
    form.name = QStringLiteral("Form1");
    form.position = FormLayout::Position::Manual;
    form.clientLeft = 45;
    form.clientTop = 435;
    form.clientWidth = 15270;
    form.clientHeight = 1200;
    form.backColor = DarkOlive;
    form.icon = artwork.picture(QStringLiteral("icons/main.ico"));
    form.font = msSansSerif(400);
    // The form's font becomes the ambient font of every design site.
    const Designer d(artwork, form.font);
    auto& placements = form.placements;

    placements.push_back(shellButton(d, Tanong, plainStyle));

    const OleColor desktop = systemColor(ColorDesktop);
    // Each frame is pushed before its panel, and each panel before its buttons.
    placements.push_back(
        pictureBox(BookFrameName, "", 1530, 15, 12045, 780, Black, BorderStyle::FlatSingle));
    // The panel is 60000 twips wide and sits at (0, 0) inside a frame only 12045 wide.
    placements.push_back(pictureBox(BookPanelName, BookFrameName, 0, 0, 60000, 780, desktop,
                                    BorderStyle::FlatSingle));
    for (const BookEntry& book : BookCatalogue) {
        placements.push_back(d.button(book.name, BookPanelName, book.left(), BookButtonTop,
                                      BookButtonWidth, BookButtonHeight, book.toolTipText, BookSkin,
                                      [&book](ButtonEx& b) {
                                          b.setCaption(book.caption);
                                          b.setCaptionOffsetX(book.captionOffsetX);
                                          b.setCaptionOffsetY(book.captionOffsetY);
                                          b.setForeColor(book.foreColor);
                                          b.setFont(msSansSerif(StripButtonFontWeight));
                                          b.setHighlightColor(book.highlightColor);
                                      }));
    }

    placements.push_back(
        pictureBox(ChapterFrameName, "", 15, 840, 14070, 382, Black, BorderStyle::Sunken3D));
    placements.push_back(pictureBox(ChapterPanelName, ChapterFrameName, 0, 0, 80400, 400, desktop,
                                    BorderStyle::None));
    for (int chapter = 1; chapter <= ChapterButtonCount; ++chapter) {
        // c lives for one iteration, and the style that captures it by reference runs within that
        // iteration.
        const ChapterButton c = chapterButton(chapter);
        placements.push_back(d.button(c.name, ChapterPanelName, c.left, ChapterButtonTop,
                                      ChapterButtonWidth, ChapterButtonHeight, c.toolTipText,
                                      ChapterSkin, [&c](ButtonEx& b) {
                                          b.setCaption(c.caption);
                                          b.setForeColor(ChapterForeColor);
                                          b.setFont(msSansSerif(StripButtonFontWeight));
                                          b.setHighlightColor(ChapterHighlightColor);
                                      }));
    }

    for (const ShellButton& b : BookScrollButtons)
        placements.push_back(shellButton(d, b, plainStyle));
    for (const auto& [b, arrowhead] : VerseScrollButtons) {
        placements.push_back(shellButton(d, b, [arrowhead](ButtonEx& button) {
            button.setBackColor(Black);
            // One character of the symbol font as the caption, nudged up by the offset of -1.
            button.setCaption(QString(QChar(arrowhead)));
            button.setCaptionOffsetY(-1);
            button.setForeColor(Yellow);
            button.setFont(wingdingsBold());
            button.setHighlightColor(systemColor(ColorWindowText));
        }));
    }
    return form;
}

}  // namespace lirawen
