// The property setters. Each runs the same steps in the same order: store the value, hand it to
// the surface where the surface uses it, redraw where the look depends on it, and tell the host
// which property changed.
#include <limits>

#include "controls/buttonex/button_ex.h"

namespace lirawen {

using enum ButtonState;

ButtonEx::ButtonEx(ControlSite& site) : site_(site) {}

// Appearance is read only while drawing, so the surface gets nothing; redrawing in currentState_
// keeps the present face (down, over and so on) and changes only its look.
void ButtonEx::setAppearance(std::int32_t value) {
    appearance_ = value;
    redraw(currentState_);
    notify(QStringLiteral("Appearance"));
}

void ButtonEx::setBackColor(OleColor value) {
    backColor_ = value;
    site_.surface().setBackColor(value);
    redraw(currentState_);
    notify(QStringLiteral("BackColor"));
}

void ButtonEx::setCaption(const QString& value) {
    caption_ = value;
    registerAccessKey(value);
    redraw(currentState_);
    notify(QStringLiteral("Caption"));
}

// The access key is the character after the first single "&"; "&&" is a literal ampersand and
// is skipped as a pair. A caption with no marker leaves the surface's access keys alone.
void ButtonEx::registerAccessKey(const QString& caption) {
    // Example, "Save && E&xit": the first & is at 5 and is followed by &, so the search resumes at
    // 7, finds & at 9 and registers "x". A trailing & gives an empty next, which is not "&", so an
    // empty key is registered.
    qsizetype p = caption.indexOf(u'&');
    while (p >= 0) {
        const QString next = caption.mid(p + 1, 1);
        if (next != QStringLiteral("&")) {
            site_.surface().setAccessKeys(next);
            return;
        }
        // p + 2 steps past both ampersands of a pair, so the second one is never taken as a marker
        // of its own.
        p = caption.indexOf(u'&', p + 2);
    }
}

void ButtonEx::setCaptionOffsetX(std::int32_t value) {
    captionOffsetX_ = value;
    redraw(currentState_);
    notify(QStringLiteral("CaptionOffsetX"));
}

void ButtonEx::setCaptionOffsetY(std::int32_t value) {
    captionOffsetY_ = value;
    redraw(currentState_);
    notify(QStringLiteral("CaptionOffsetY"));
}

void ButtonEx::setEnabled(bool value) {
    enabled_ = value;
    site_.surface().setEnabled(value);
    // Enabling returns the face to Up, whatever state was current when the button was disabled;
    // disabling leaves currentState_ as it is.
    if (value) currentState_ = Up;
    redraw(currentState_);
    notify(QStringLiteral("Enabled"));
}

void ButtonEx::setForeColor(OleColor value) {
    foreColor_ = value;
    site_.surface().setForeColor(value);
    redraw(currentState_);
    notify(QStringLiteral("ForeColor"));
}

void ButtonEx::setFont(FontPtr value) {
    font_ = std::move(value);
    // font_ is passed on, not value, because value was moved from on the line before.
    site_.surface().setFont(font_);
    redraw(currentState_);
    notify(QStringLiteral("Font"));
}

void ButtonEx::setHighlightColor(OleColor value) {
    highlightColor_ = value;
    redraw(currentState_);
    notify(QStringLiteral("HighlightColor"));
}

void ButtonEx::setMouseIcon(PicturePtr value) {
    mouseIcon_ = std::move(value);
    // mouseIcon_ is passed because value has been moved from; the pointer icon does not change the
    // face, so nothing is redrawn.
    site_.surface().setMouseIcon(mouseIcon_);
    notify(QStringLiteral("MouseIcon"));
}

void ButtonEx::setMousePointer(std::int32_t value) {
    mousePointer_ = value;
    // Pointer codes are 16-bit: 40000 or -40000 throws PropertyError here, before the surface or
    // the host hears of it, while 99 passes and is narrowed unchanged.
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        throw PropertyError(
            QStringLiteral("MousePointer"),
            QStringLiteral("Overflow: MousePointer %1 does not fit a pointer code").arg(value));
    site_.surface().setMousePointer(static_cast<std::int16_t>(value));
    notify(QStringLiteral("MousePointer"));
}

void ButtonEx::setRightToLeft(bool value) {
    rightToLeft_ = value;
    site_.surface().setRightToLeft(value);
    redraw(currentState_);
    notify(QStringLiteral("RightToLeft"));
}

void ButtonEx::setSkinDisabled(PicturePtr value) {
    skinDisabled_ = std::move(value);
    redraw(currentState_);
    notify(QStringLiteral("SkinDisabled"));
}

void ButtonEx::setSkinDown(PicturePtr value) {
    skinDown_ = std::move(value);
    redraw(currentState_);
    notify(QStringLiteral("SkinDown"));
}

void ButtonEx::setSkinFocus(PicturePtr value) {
    skinFocus_ = std::move(value);
    redraw(currentState_);
    notify(QStringLiteral("SkinFocus"));
}

void ButtonEx::setSkinOver(PicturePtr value) {
    skinOver_ = std::move(value);
    redraw(currentState_);
    notify(QStringLiteral("SkinOver"));
}

void ButtonEx::setSkinUp(PicturePtr value) {
    skinUp_ = std::move(value);
    redraw(currentState_);
    notify(QStringLiteral("SkinUp"));
}

void ButtonEx::setStyle(std::int32_t value) {
    style_ = value;
    redraw(currentState_);
    notify(QStringLiteral("Style"));
}

void ButtonEx::setToolTipText(const QString& value) {
    // The tooltip is never drawn on the face, so only the host is told.
    toolTipText_ = value;
    notify(QStringLiteral("ToolTipText"));
}

void ButtonEx::setTransparentColor(OleColor value) {
    transparentColor_ = value;
    site_.surface().setMaskColor(value);
    redraw(currentState_);
    notify(QStringLiteral("TransparentColor"));
}

void ButtonEx::setValue(std::int32_t value) {
    value_ = value;
    // The face drawn is the stored number itself read as a ButtonState: 0 draws Down and 2 draws
    // Over, and a number past the named states is still passed to redraw; currentState_ is left as
    // it was.
    redraw(static_cast<ButtonState>(value));
    notify(QStringLiteral("Value"));
}

void ButtonEx::setWhatsThisHelpID(std::int32_t value) {
    whatsThisHelpID_ = value;
    notify(QStringLiteral("WhatsThisHelpID"));
}

}  // namespace lirawen
