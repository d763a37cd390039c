#include "shell/form1.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "host/forms/keyboard_mode.h"
#include "host/platform/window_state.h"
#include "host/widgets/control_accessibility.h"
#include "host/widgets/control_host.h"
#include "host/widgets/form_window.h"
#include "host/widgets/picture_box.h"
#include "navigation/book_catalogue.h"
#include "navigation/book_selection.h"
#include "navigation/chapter_buttons.h"
#include "navigation/chapter_opening.h"
#include "navigation/strip_panels.h"
#include "shell/accessible_texts.h"
#include "shell/form1_layout.h"
#include "shell/link_notice.h"
#include "shell/player_layout.h"
#include "shell/scroll_rules.h"

namespace lirawen {

namespace {

// Digits typed further apart than this start a new chapter number.
constexpr qint64 TypingPauseMs = 1000;

FormLayout builtLayout(StoreResult<FormLayout> layout) {
    if (!layout) throw FormBuildError(QStringLiteral("Form1"), QString(), QString(), layout.error);
    return std::move(*layout.value);
}

}  // namespace

Form1::Form1(const ControlFactories& factories, LinkOpener& opener)
    : Form1(form1Layout(), factories, opener) {}

Form1::Form1(StoreResult<FormLayout> layout, const ControlFactories& factories, LinkOpener& opener)
    : opener_(opener),
      // The strips show a few of their buttons at first: the rest are made after the first frame.
      window_(std::make_unique<FormWindow>(builtLayout(std::move(layout)), factories, *this,
                                           ControlsToBuild::InView)) {
    for (int chapter = 1; chapter <= ChapterButtonCount; ++chapter)
        chapterNames_[chapter - 1] = chapterButtonName(chapter);
    opener_.onFailure(
        [this](const QString& link, const QString& reason) { linkNotOpened(link, reason); });
    // Once the guidance window is gone: the keyboard goes back to the button that opened it.
    player_.onClosedWithFocus([this] {
        QTimer::singleShot(0, window_.get(), [this] {
            bringToFront(window_.get());
            focusControl(QString::fromLatin1(GuidanceButtonName));
        });
    });
}

Form1::~Form1() {
    opener_.onFailure({});
}

void Form1::show() {
    window_->showModeless();
    takeKeyboardIfFree(window_.get());
}

// The window is never seen without a selected book: the first one is chosen before it shows.
void Form1::load() {
    makeTopmost(window_.get());
    click(QStringLiteral("Awit"));
}

void Form1::controlEvent(const QString& control, const QString& event,
                         std::span<const EventArg> args) {
    if (event == QLatin1String("Click")) {
        click(control);
    } else if (event == QLatin1String("KeyDown") && args.size() == 2 && keyboardModeOn()) {
        keyDown(control, std::get<std::int16_t>(args[0]), std::get<std::int16_t>(args[1]));
    }
}

void Form1::keyDown(const QString& control, int keyCode, int shift) {
    if (shift != 0 || !chosen_) return;
    if (keyCode >= '0' && keyCode <= '9') {
        const bool paused = !lastDigit_.isValid() || lastDigit_.elapsed() > TypingPauseMs;
        lastDigit_.start();
        if (paused) typing_.restart();
        if (const int chapter = typing_.type(keyCode - '0', chosen_->chapters))
            focusControl(chapterNames_[chapter - 1]);
        return;
    }
    typing_.restart();
    const std::optional<StripMove> move = stripMoveOfKey(keyCode);
    if (!move) return;
    if (const BookEntry* book = findBook(control)) {
        const int place =
            placeAfter(*move, book->place, static_cast<int>(BookCatalogue.size()), pageOf(control));
        focusControl(QString(BookCatalogue[place - 1].name));
    } else if (const int chapter = chapterOfButton(control);
               chapter && chapter <= chosen_->chapters) {
        focusControl(
            chapterNames_[placeAfter(*move, chapter, chosen_->chapters, pageOf(control)) - 1]);
    }
}

void Form1::focusControl(const QString& control) {
    if (ControlHost* host = window_->controlHost(control)) host->setFocus(Qt::OtherFocusReason);
}

int Form1::pageOf(const QString& control) const {
    const ControlHost* host = window_->controlHost(control);
    const QWidget* panel = host ? host->parentWidget()->parentWidget() : nullptr;
    if (!panel || host->width() <= 0) return 1;
    return std::max(1, panel->parentWidget()->width() / host->width());
}

void Form1::click(const QString& control) {
    if (const auto rule = scrollRuleFor(control)) {
        PictureBox* panel = window_->pictureBox(QLatin1String(rule->panel));
        panel->setLeft(scrolledLeft(*rule, panel->left()));
    } else if (const BookEntry* book = findBook(control)) {
        chooseBook(*book);
    } else if (const int chapter = chapterOfButton(control)) {
        openChapter(chapter, *this, opener_, QCoreApplication::applicationDirPath());
    } else if (control == QLatin1String(GuidanceButtonName)) {
        // Worked from the keyboard, the guidance window takes it. It is never put under the
        // toolbar, which stays on top: its close box could not be reached.
        player_.show(keyboardModeOn(), window_.get());
    }
}

void Form1::linkNotOpened(const QString& link, const QString& reason) {
    QTextStream(stderr) << "lirawen: could not open " << link << ": " << reason << "\n";
    // The reason as a sentence of its own under the link.
    QString sentence = reason;
    if (!sentence.isEmpty()) {
        sentence[0] = sentence[0].toUpper();
        sentence += u'.';
    }
    notice().showFor(link, sentence);
    // Heard once, as the book choice is; the note itself takes no focus.
    window_->announce(pageNotOpenedText(sentence));
}

LinkNotice& Form1::notice() {
    if (!notice_) notice_ = new LinkNotice(window_.get());
    return *notice_;
}

// Hidden one by one, each chapter that had the focus would hand it to the next, until one stays:
// a chapter the book hides gives the focus to the first chapter, at one go, before it is hidden.
// In keyboard mode the first chapter takes the focus in any case, so that the user goes on to
// the book's chapters; and the window's first focus is there too, whenever keyboard mode begins.
void Form1::chooseBook(const BookEntry& book) {
    const ShowingBatch batch(window_.get());
    const bool changed = chosen_ != &book;
    chosen_ = &book;
    bookStop_ = QString(book.name);
    chapterStop_ = chapterNames_[0];
    const QWidget* focus = window_->focusWidget();
    const int focusedChapter = focus ? chapterOfButton(focus->objectName()) : 0;
    if (keyboardModeOn() || !focus || focusedChapter > book.chapters) {
        if (ControlHost* first = window_->controlHost(chapterNames_[0]))
            first->setFocus(Qt::OtherFocusReason);
    }
    selectBook(book, *this);
    // The window's new title and the first chapter's focus do not say what the choice brought.
    if (changed) window_->announce(bookChosenText(book));
}

// In keyboard mode a strip scrolls, as its scroll buttons would, to show the button that took
// the focus.
void Form1::controlFocused(const QString& control) {
    if (findBook(control))
        bookStop_ = control;
    else if (chapterOfButton(control))
        chapterStop_ = control;
    if (!keyboardModeOn()) return;
    const ControlHost* host = window_->controlHost(control);
    auto* panel = host ? dynamic_cast<PictureBox*>(host->parentWidget()->parentWidget()) : nullptr;
    if (!panel) return;
    const int start = panel->inner()->x() + host->x();
    panel->setLeft(leftShowing(panel->objectName(), panel->left(), start, start + host->width(),
                               panel->parentWidget()->width()));
}

// Each notch clicks the strip's scroll button once, so the wheel stops where the button does.
void Form1::boxWheeled(const QString& box, int notches) {
    if (const std::optional<QString> button = scrollButtonForWheel(box, notches))
        for (int notch = 0; notch < std::abs(notches); ++notch) click(*button);
}

// Tab goes round three stops: the guidance button, the book strip and the chapter strip, each
// strip entered at its stop. A strip's scroll buttons belong to it but are no stop: the arrows
// slide the strip as the focus moves.
QString Form1::tabStopAfter(const QString& control, bool forward) const {
    const auto strip = [](const QString& name) {
        if (name == QLatin1String(GuidanceButtonName)) return 0;
        if (findBook(name) || name == QLatin1String(BookScrollLeftName) ||
            name == QLatin1String(BookScrollRightName))
            return 1;
        if (chapterOfButton(name) || name == QLatin1String(ChapterScrollLeftName) ||
            name == QLatin1String(ChapterScrollRightName))
            return 2;
        return -1;
    };
    const int from = strip(control);
    if (from < 0) return {};
    const std::array<QString, 3> stops{QString::fromLatin1(GuidanceButtonName), bookStop_,
                                       chapterStop_};
    return stops[(from + (forward ? 1 : 2)) % 3];
}

AccessibleText Form1::accessibleText(const QString& part) const {
    return form1AccessibleText(part, chosen_ ? chosen_->chapters : 0);
}

void Form1::setChapterPanelLeft(int left) {
    window_->pictureBox(QLatin1String(ChapterPanelName))->setLeft(left);
}

void Form1::setTitle(const QString& title) {
    window_->setCaption(title);
}

void Form1::setChapterVisible(int chapter, bool visible) {
    window_->setControlVisible(chapterNames_[chapter - 1], visible);
}

void Form1::setChapterLink(int slot, const QString& link) {
    chapterLinks_[slot - 1] = link;
}

QString Form1::chapterLink(int slot) const {
    return chapterLinks_[slot - 1];
}

}  // namespace lirawen
