#include "host/widgets/keyboard_mode_watch.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include "host/forms/keyboard_mode.h"

namespace lirawen {

namespace {

// Assistive technology may come and go while the program runs: a screen reader started later
// is heard as soon as the platform reports it.
class Watch final : public QAccessible::ActivationObserver {
  public:
    void start(bool asked) {
        asked_ = asked;
        QAccessible::installActivationObserver(this);
        accessibilityActiveChanged(QAccessible::isActive());
    }

    void accessibilityActiveChanged(bool active) override {
        const bool on = asked_ || active;
        if (on == keyboardModeOn()) return;
        setKeyboardModeOn(on);
        if (QWidget* focus = QApplication::focusWidget()) focus->update();
    }

  private:
    bool asked_ = false;
};

}  // namespace

void watchKeyboardMode(bool asked) {
    static Watch watch;
    watch.start(asked);
}

}  // namespace lirawen
