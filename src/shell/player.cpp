/*
 * Creates the guidance window on first show, from the player layout and an empty set of control
 * factories, then shows that same window again until it closes. The window deletes itself on
 * close, which clears the guarded pointer, so the next show builds a fresh one. Escape closes it
 * only in keyboard mode, and a close-event filter parented to the window runs the focus handler.
 */
#include "shell/player.h"

#include <QEvent>
#include <QShortcut>

#include "host/forms/keyboard_mode.h"
#include "host/platform/window_state.h"
#include "host/widgets/form_window.h"
#include "shell/accessible_texts.h"
#include "shell/player_layout.h"

namespace lirawen {

Player::Player(QString mediaAddress) : mediaAddress_(std::move(mediaAddress)) {}

Player::~Player() {
    // Once the window has closed and deleted itself, the guarded pointer is null and this delete
    // does nothing.
    delete window_.data();
}

FormWindow* Player::window() const {
    return window_;
}

AccessibleText Player::accessibleText(const QString& part) const {
    return playerAccessibleText(part);
}

namespace {

// Runs a handler as its window closes while it has the keyboard.
class CloseWatch final : public QObject {
  public:
    CloseWatch(QWidget* window, std::function<void()>& handler)
        : QObject(window), window_(window), handler_(handler) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close && window_->isActiveWindow() && handler_) handler_();
        return false;
    }

  private:
    QWidget* window_;
    // A reference to the Player's member, so a handler set after the window exists is the one that
    // runs.
    std::function<void()>& handler_;
};

}  // namespace

void Player::show(bool takeFocus, const QWidget* keptClearOf) {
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
        new CloseWatch(window, closedWithFocus_);
        window_->keepClearOf(keptClearOf);
    }
    window_->showModeless();
    if (takeFocus) bringToFront(window_);
}

}  // namespace lirawen
