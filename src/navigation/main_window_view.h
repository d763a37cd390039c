#pragma once

#include <QString>

namespace lirawen {

// What book selection and chapter opening need of the main window. Chapters and slots count
// from 1 to 150; chapter button N and chapter link slot N belong together.
class MainWindowView {
  public:
    virtual ~MainWindowView() = default;

    // Picture5's Left, in its frame's units (pixels): 0 shows chapter button 1 at the strip's
    // left edge.
    virtual void setChapterPanelLeft(int left) = 0;
    virtual void setTitle(const QString& title) = 0;
    // The host's Visible property of chapter button `chapter`: a hidden button is neither
    // drawn nor clickable.
    virtual void setChapterVisible(int chapter, bool visible) = 0;
    // Chapter link slots: empty until first written, overwritten whole.
    virtual void setChapterLink(int slot, const QString& link) = 0;
    virtual QString chapterLink(int slot) const = 0;
};

}  // namespace lirawen
