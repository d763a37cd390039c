// Painting: every look of the button comes from Redraw.
#include "button_ex.h"

namespace lirawen {

void ButtonEx::Redraw(std::int32_t state) {
    Surface& surface = site_.surface();
    surface.setPicture(nullptr);
    surface.setMaskPicture(nullptr);
    surface.clear();
    // A latched toggle always shows pressed; a released one never shows Down.
    if (style_ == 1) {
        if (value_ == 0)
            state = Down;
        else if (state != Over)
            state = Up;
    }
    if (appearance_ == 2 && skinUp_ && skinUp_->hasImage())
        surface.setPicture(state == Over && skinOver_ ? skinOver_ : skinUp_);
    CurrentState = state;
}

}  // namespace lirawen
