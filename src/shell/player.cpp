#include "shell/player.h"

#include <QShortcut>

#include "host/forms/keyboard_mode.h"
#include "host/widgets/form_window.h"
#include "shell/accessible_texts.h"
#include "shell/player_layout.h"

namespace lirawen {

Player::Player(QString mediaAddress) : mediaAddress_(std::move(mediaAddress)) {}

Player::~Player() {
    delete window_.data();
}

FormWindow* Player::window() const {
    return window_;
}

AccessibleText Player::accessibleText(const QString& part) const {
    return playerAccessibleText(part);
}

void Player::show() {
    if (!window_) {
        static const ControlFactories NoControls;
        window_ = new FormWindow(playerLayout(mediaAddress_), NoControls, *this);
        window_->setAttribute(Qt::WA_DeleteOnClose);
        // Nothing in the window takes keys; in keyboard mode Escape closes it, as a dialog.
        FormWindow* window = window_;
        QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), window), &QShortcut::activated,
                         window, [window] {
                             if (keyboardModeOn()) window->close();
                         });
    }
    window_->showModeless();
}

}  // namespace lirawen
