#pragma once

#include <QPoint>
#include <QString>
#include <memory>
#include <span>

#include "host/forms/control.h"
#include "host/forms/control_site.h"
#include "host/forms/form_events.h"
#include "host/store/property_store.h"

namespace lirawen {

// What shows a control instance in a window.
class ControlView {
  public:
    virtual ~ControlView() = default;
    // The instance's timer was switched on or off, or given a new interval or way of ticking.
    virtual void timerChanged() = 0;
    // The mouse cursor in the control's client pixels, now.
    virtual QPoint cursorPosition() const = 0;
    // Runs the container's handler for the control's event to its end.
    virtual void raiseEvent(const QString& name, std::span<const EventArg> args) = 0;
};

// One custom control with what its host keeps for it: its surface, its extent, its timer's
// settings and the container's ambients. It needs no window: a view set on it shows it, and
// without one it is built and drawn all the same. Until a view is set, the timer's settings are
// only kept, the cursor is nowhere over the control, and events have no container to reach.
class ControlInstance final : public ControlSite {
  public:
    explicit ControlInstance(FontPtr ambientFont);

    // Creates the control, runs Initialize and ReadProperties, then applies the placement's
    // extent. Throws PropertyError when a stored value does not convert.
    void build(const ControlFactory& factory, const PropertyStore& store, int widthTwips,
               int heightTwips);

    Control* control() const { return control_.get(); }
    void setView(ControlView* view) { view_ = view; }
    int timerInterval() const { return timerInterval_; }
    bool timerWatchesPointer() const { return timerWatchesPointer_; }

    // ControlSite
    Surface& surface() override { return surface_; }
    void setWidthTwips(double width) override;
    void setHeightTwips(double height) override;
    void setTimerInterval(int milliseconds) override;
    void setTimerWatchesPointer(bool on) override;
    void setTimerEnabled(bool on) override;
    bool timerEnabled() const override { return timerEnabled_; }
    bool ambientUserMode() const override { return true; }
    bool ambientDisplayAsDefault() const override { return false; }
    FontPtr ambientFont() const override { return ambientFont_; }
    bool keyboardMode() const override;
    double twipsPerPixelX() const override;
    double twipsPerPixelY() const override;
    QPoint cursorPosition() const override;
    void propertyChanged(const QString&) override {}
    void raiseEvent(const QString& name, std::span<const EventArg> args) override;

  private:
    void setExtentPixels(int width, int height);

    FontPtr ambientFont_;
    Surface surface_;
    std::unique_ptr<Control> control_;
    ControlView* view_ = nullptr;
    int timerInterval_ = 0;
    bool timerEnabled_ = false;
    bool timerWatchesPointer_ = false;
};

}  // namespace lirawen
