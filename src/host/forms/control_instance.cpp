/*
 * Keeps one custom control for its host. It builds the control through a factory and keeps its
 * surface sized to extents set in twips. It records the timer's settings, handing them on to a
 * view when one is set, and sends cursor queries and raised events to that view. The control talks
 * back to it as its ControlSite.
 */
#include "host/forms/control_instance.h"

#include "host/core/units.h"
#include "host/forms/keyboard_mode.h"

namespace lirawen {

ControlInstance::ControlInstance(FontPtr ambientFont) : ambientFont_(std::move(ambientFont)) {}

void ControlInstance::build(const ControlFactory& factory, const PropertyStore& store,
                            int widthTwips, int heightTwips) {
    // The factory receives this instance as the control's site, so the control can reach its host
    // during creation, Initialize and ReadProperties.
    control_ = factory(*this);
    control_->initialize();
    control_->readProperties(store);
    // The extent is applied after ReadProperties, when control_ is already set, so a real change
    // reaches the control's resize. Width and height are applied one at a time, each keeping the
    // other's current size, so building can resize twice.
    setWidthTwips(widthTwips);
    setHeightTwips(heightTwips);
}

bool ControlInstance::keyboardMode() const {
    return keyboardModeOn();
}

void ControlInstance::setWidthTwips(double width) {
    // Twips are rounded to pixels at 15 per pixel. For example, 1500 twips is 100 pixels, and 1507
    // twips (100.47) also rounds to 100.
    setExtentPixels(pixelsFromTwips(width), surface_.drawableHeight());
}

void ControlInstance::setHeightTwips(double height) {
    setExtentPixels(surface_.drawableWidth(), pixelsFromTwips(height));
}

// Only a real change resizes and tells the control, which repaints at rest.
void ControlInstance::setExtentPixels(int width, int height) {
    if (width == surface_.drawableWidth() && height == surface_.drawableHeight()) return;
    surface_.resize(width, height);
    if (control_) control_->resize();
}

void ControlInstance::setTimerInterval(int milliseconds) {
    timerInterval_ = milliseconds;
    if (view_) view_->timerChanged();
}

void ControlInstance::setTimerWatchesPointer(bool on) {
    timerWatchesPointer_ = on;
    if (view_) view_->timerChanged();
}

void ControlInstance::setTimerEnabled(bool on) {
    timerEnabled_ = on;
    if (view_) view_->timerChanged();
}

double ControlInstance::twipsPerPixelX() const {
    return TwipsPerPixel;
}
double ControlInstance::twipsPerPixelY() const {
    return TwipsPerPixel;
}

QPoint ControlInstance::cursorPosition() const {
    // (-1, -1) lies above and to the left of every surface pixel, so without a view the cursor is
    // over no part of the control.
    return view_ ? view_->cursorPosition() : QPoint(-1, -1);
}

void ControlInstance::raiseEvent(const QString& name, std::span<const EventArg> args) {
    if (view_) view_->raiseEvent(name, args);
}

}  // namespace lirawen
