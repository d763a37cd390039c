/*
 * A ControlSite for design time that owns the control's drawing surface. Widths and heights set in
 * twips become pixel sizes of that surface. The attached control is told to resize only when the
 * pixel size really changes. Timer, event and property-change calls do nothing.
 */
#pragma once

#include "host/core/units.h"
#include "host/forms/control_site.h"

namespace lirawen {

// Where a control stands while the layout is designed: no window, no timer, no container
// events, and UserMode false, as in any designer.
class DesignSite final : public ControlSite {
  public:
    DesignSite(FontPtr ambientFont, Control* control = nullptr)
        : font_(std::move(ambientFont)), control_(control) {}

    // Lets the site be built before its control, which takes the site in its constructor; until
    // then control_ stays null and resizes touch only the surface.
    void attach(Control* control) { control_ = control; }

    Surface& surface() override { return surface_; }
    void setWidthTwips(double width) override {
        resize(pixelsFromTwips(width), surface_.drawableHeight());
    }
    void setHeightTwips(double height) override {
        resize(surface_.drawableWidth(), pixelsFromTwips(height));
    }
    void setTimerInterval(int) override {}
    void setTimerWatchesPointer(bool) override {}
    void setTimerEnabled(bool) override {}
    bool timerEnabled() const override { return false; }
    bool ambientUserMode() const override { return false; }
    bool ambientDisplayAsDefault() const override { return false; }
    FontPtr ambientFont() const override { return font_; }
    double twipsPerPixelX() const override { return TwipsPerPixel; }
    double twipsPerPixelY() const override { return TwipsPerPixel; }
    QPoint cursorPosition() const override { return {-1, -1}; }
    void propertyChanged(const QString&) override {}
    void raiseEvent(const QString&, std::span<const EventArg>) override {}

  private:
    // Returning early when the pixel size is unchanged stops a twips value that rounds to the
    // current size from resizing the control again.
    void resize(int width, int height) {
        if (width == surface_.drawableWidth() && height == surface_.drawableHeight()) return;
        surface_.resize(width, height);
        if (control_) control_->resize();
    }

    Surface surface_;
    FontPtr font_;
    Control* control_;
};

}  // namespace lirawen
