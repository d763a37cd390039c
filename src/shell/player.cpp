#include "player.h"

#include "host/qt/form_window.h"
#include "shell/player_layout.h"

namespace lirawen {

Player::Player(QString mediaAddress) : mediaAddress_(std::move(mediaAddress)) {}

Player::~Player() {
    delete window_.data();
}

FormWindow* Player::window() const {
    return window_;
}

void Player::show() {
    if (!window_) {
        static const ControlFactories NoControls;
        window_ = new FormWindow(playerLayout(mediaAddress_), NoControls, *this);
        window_->setAttribute(Qt::WA_DeleteOnClose);
    }
    window_->showModeless();
}

}  // namespace lirawen
