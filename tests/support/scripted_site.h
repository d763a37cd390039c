/*
 * A ControlSite for tests that has no window. The test sets public fields such as user mode,
 * keyboard mode, font and cursor, which the ambient queries then return, and the site logs every
 * raised event and property notification. Width and height arrive in twips and are converted to
 * pixels, and they resize the surface only when the size actually changes. Each real change is
 * counted and passed to the attached control's resize, which reaches the control only after attach
 * has been called. The timer is only recorded, never run, so tests drive it themselves.
 */
#pragma once

#include <QString>
#include <functional>
#include <stdexcept>
#include <vector>

#include "host/core/units.h"
#include "host/forms/control.h"
#include "host/forms/control_site.h"

namespace lirawen::testing {

// A host without windows: a cursor the test places, a timer the test ticks, and a log of
// everything the control tells its container.
class ScriptedSite final : public ControlSite {
  public:
    // One logged event. It copies its arguments because the span passed to raiseEvent does not own
    // them.
    struct RaisedEvent {
        QString name;
        std::vector<EventArg> args;
    };

    void attach(Control* control) { control_ = control; }

    Surface& surface() override { return surface_; }

    // Changes only the width and keeps the current drawable height.
    void setWidthTwips(double width) override {
        setExtent(pixelsFromTwips(width), surface_.drawableHeight());
    }
    void setHeightTwips(double height) override {
        setExtent(surface_.drawableWidth(), pixelsFromTwips(height));
    }
    void setTimerInterval(int milliseconds) override { timerInterval = milliseconds; }
    void setTimerWatchesPointer(bool on) override { timerWatchesPointer = on; }
    void setTimerEnabled(bool on) override { timerRunning = on; }
    bool timerEnabled() const override { return timerRunning; }
    bool ambientUserMode() const override {
        // Setting userModeUnreadable makes this query throw, so a test can see how a control copes
        // when the ambient property cannot be read.
        if (userModeUnreadable) throw std::runtime_error("UserMode cannot be read");
        return userMode;
    }
    bool ambientDisplayAsDefault() const override { return displayAsDefault; }
    bool keyboardMode() const override { return keyboard; }
    FontPtr ambientFont() const override { return font; }
    // Both axes use the same TwipsPerPixel constant that the setters convert with.
    double twipsPerPixelX() const override { return TwipsPerPixel; }
    double twipsPerPixelY() const override { return TwipsPerPixel; }
    QPoint cursorPosition() const override { return cursor; }
    void propertyChanged(const QString& name) override { notifications.push_back(name); }
    void raiseEvent(const QString& name, std::span<const EventArg> args) override {
        // The event is logged before onEvent runs, so a handler already finds its own event in the
        // log.
        events.push_back({name, {args.begin(), args.end()}});
        if (onEvent) onEvent(name);
    }

    std::vector<QString> eventNames() const {
        std::vector<QString> names;
        for (const auto& e : events) names.push_back(e.name);
        return names;
    }
    // Clears only the logs and the resize count; the timer state and the ambient settings stay as
    // they were.
    void clearLogs() {
        events.clear();
        notifications.clear();
        resizes = 0;
    }

    Surface surface_;
    bool userMode = true;
    bool userModeUnreadable = false;
    bool displayAsDefault = false;
    bool keyboard = false;
    FontPtr font = makeFont({QStringLiteral("MS Sans Serif"), 82500, 400, 0});
    // The cursor starts at a negative point, outside any surface placed at the origin, until a
    // test moves it.
    QPoint cursor{-100, -100};
    int timerInterval = 0;
    bool timerRunning = false;
    bool timerWatchesPointer = false;
    std::vector<RaisedEvent> events;
    std::vector<QString> notifications;
    int resizes = 0;
    // Runs inside raiseEvent, as a container's handler would.
    std::function<void(const QString&)> onEvent;

  private:
    void setExtent(int width, int height) {
        // An unchanged size returns at once, without counting a resize or telling the control.
        if (width == surface_.drawableWidth() && height == surface_.drawableHeight()) return;
        surface_.resize(width, height);
        ++resizes;
        if (control_) control_->resize();
    }

    Control* control_ = nullptr;
};

}  // namespace lirawen::testing
