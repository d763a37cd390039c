#pragma once

#include <QString>

class QWidget;

namespace lirawen {

// Makes the parts of the program's windows known to assistive technology: each window as a frame
// named by its title, each hosted control as a button pressable like a click, and the frames,
// panels and media areas by the names their window gives them. Installed once, before the first
// window is made.
void installControlAccessibility();

// Tells assistive technology which buttons inside `part` came into their strip's view or went
// out of it: the first call before they move, the second once they have.
void noteShowing(QWidget* part);
void tellShowingChanges(QWidget* part);

// While it lives, the buttons of a window may be shown, hidden and moved at will: assistive
// technology hears at its end of each button whose showing changed, once.
class ShowingBatch {
  public:
    explicit ShowingBatch(QWidget* window);
    ~ShowingBatch();
    ShowingBatch(const ShowingBatch&) = delete;
    ShowingBatch& operator=(const ShowingBatch&) = delete;

  private:
    QWidget* window_;
};

// Tells assistive technology that a window was retitled, when its name changed with it.
void announceRetitle(QWidget* window, const QString& previousTitle);

}  // namespace lirawen
