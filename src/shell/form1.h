#pragma once

#include <QElapsedTimer>
#include <QString>
#include <array>
#include <memory>

#include "host/core/link_opener.h"
#include "host/forms/form_events.h"
#include "host/forms/form_layout.h"
#include "host/store/store_codec.h"
#include "navigation/main_window_view.h"
#include "navigation/strip_keys.h"
#include "shell/player.h"

namespace lirawen {

class FormWindow;
class LinkNotice;
struct BookEntry;

// The main toolbar: the book strip, the chapter strip, their scroll buttons and the guidance
// button. It handles only its buttons' Click events.
class Form1 final : public FormEvents, public MainWindowView {
  public:
    // Throws FormBuildError when the stored layout cannot be built. The buttons out of view when
    // the window first shows are made right after its first frame (FormWindow::finishBuilding).
    Form1(const ControlFactories& factories, LinkOpener& opener);
    // From the stored layout read beforehand (see form1Layout()).
    Form1(StoreResult<FormLayout> layout, const ControlFactories& factories, LinkOpener& opener);
    ~Form1() override;

    void show();
    FormWindow& window() { return *window_; }

    // FormEvents
    void load() override;
    void controlEvent(const QString& control, const QString& event,
                      std::span<const EventArg> args) override;
    void controlFocused(const QString& control) override;
    void boxWheeled(const QString& box, int notches) override;
    QString tabStopAfter(const QString& control, bool forward) const override;
    AccessibleText accessibleText(const QString& part) const override;

    // MainWindowView
    void setChapterPanelLeft(int left) override;
    void setTitle(const QString& title) override;
    void setChapterVisible(int chapter, bool visible) override;
    void setChapterLink(int slot, const QString& link) override;
    QString chapterLink(int slot) const override;

  private:
    void click(const QString& control);
    // Says on the standard error, and in a note under the toolbar, that a link was not opened.
    void linkNotOpened(const QString& link, const QString& reason);
    // Made when first needed: most runs never show it.
    LinkNotice& notice();
    void chooseBook(const BookEntry& book);
    // In keyboard mode: the arrows, Home, End and the page keys move within a strip, and digits
    // go to the chapter they type.
    void keyDown(const QString& control, int keyCode, int shift);
    void focusControl(const QString& control);
    // How many of a strip's buttons its frame shows at once.
    int pageOf(const QString& control) const;

    LinkOpener& opener_;
    std::array<QString, 150> chapterLinks_;
    std::unique_ptr<FormWindow> window_;
    // Chap01 … Chap150, named once: every book selection shows or hides all of them.
    std::array<QString, 150> chapterNames_;
    // The window owns it.
    LinkNotice* notice_ = nullptr;
    const BookEntry* chosen_ = nullptr;
    // Where Tab enters each strip: the chosen book and first chapter, then the last one focused.
    QString bookStop_;
    QString chapterStop_;
    ChapterNumberTyping typing_;
    // When the last digit was typed; a pause starts a new number.
    QElapsedTimer lastDigit_;
    Player player_;
};

}  // namespace lirawen
