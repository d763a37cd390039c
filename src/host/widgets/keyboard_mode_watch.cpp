#include "host/widgets/keyboard_mode_watch.h"

#include <QApplication>
#include <QWidget>

#include "host/forms/keyboard_mode.h"
#include "host/platform/assistive_technology.h"

namespace lirawen {

// Assistive technology may come and go while the program runs: keyboard mode follows it.
void watchKeyboardMode(bool asked) {
    setKeyboardModeOn(asked);
    watchAssistiveTechnology([asked](bool active) {
        const bool on = asked || active;
        if (on == keyboardModeOn()) return;
        setKeyboardModeOn(on);
        if (QWidget* focus = QApplication::focusWidget()) focus->update();
    });
}

}  // namespace lirawen
