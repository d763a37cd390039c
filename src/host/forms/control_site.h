#pragma once

#include <QPoint>
#include <QString>
#include <cstdint>
#include <span>
#include <variant>

#include "host/core/font.h"
#include "host/surface/surface.h"

namespace lirawen {

// An event argument as the container receives it: 16-bit integers, or positions as floats.
using EventArg = std::variant<std::int16_t, float>;

// What a custom control asks of the host that placed it.
class ControlSite {
  public:
    virtual ~ControlSite() = default;

    virtual Surface& surface() = 0;

    // The control's extent in twips. A real change resizes the surface and then tells the
    // control (Control::resize); setting the size it already has does nothing.
    virtual void setWidthTwips(double width) = 0;
    virtual void setHeightTwips(double height) = 0;

    // The control's one timer. A timer that watches the pointer only, whose ticks can change
    // nothing unless the pointer, the control or its window moves, may be ticked on those
    // events instead of by a clock.
    virtual void setTimerInterval(int milliseconds) = 0;
    virtual void setTimerWatchesPointer(bool on) = 0;
    virtual void setTimerEnabled(bool on) = 0;
    virtual bool timerEnabled() const = 0;

    // Ambient properties of the container. An unreadable ambient throws; callers decide.
    virtual bool ambientUserMode() const = 0;
    virtual bool ambientDisplayAsDefault() const = 0;
    virtual FontPtr ambientFont() const = 0;
    // Whether the user works the program from the keyboard (see keyboard_mode.h). A host that
    // offers no keyboard mode leaves it off.
    virtual bool keyboardMode() const { return false; }

    // Size of one screen pixel in twips.
    virtual double twipsPerPixelX() const = 0;
    virtual double twipsPerPixelY() const = 0;

    // The mouse cursor in the surface's client pixels, now.
    virtual QPoint cursorPosition() const = 0;

    virtual void propertyChanged(const QString& name) = 0;
    // Runs the container's handler for the named event to its end before returning.
    virtual void raiseEvent(const QString& name, std::span<const EventArg> args) = 0;
};

}  // namespace lirawen
