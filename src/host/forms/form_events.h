#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>

#include "host/forms/control.h"
#include "host/forms/control_site.h"

namespace lirawen {

// What assistive technology is told about a part of a window. A part given no name is named by
// its tooltip, and has no description.
struct AccessibleText {
    QString name;
    QString description;
};

// The handlers of one window: its Load event, and the events its controls raise.
class FormEvents {
  public:
    virtual ~FormEvents() = default;
    // Runs once, after the window and its controls exist and before the window first shows.
    virtual void load() = 0;
    virtual void controlEvent(const QString& control, const QString& event,
                              std::span<const EventArg> args) = 0;
    // A control of the window has taken the focus.
    virtual void controlFocused(const QString&) {}
    // The mouse wheel turned over a picture box of the window, or over what it holds, by whole
    // notches: positive away from the user (or tilted to the left).
    virtual void boxWheeled(const QString& /*box*/, int /*notches*/) {}
    // The control that Tab (`forward`) or Shift+Tab goes to from `control`; none leaves it to
    // the layout's focus order.
    virtual QString tabStopAfter(const QString&, bool /*forward*/) const { return {}; }
    // Asked only while assistive technology looks at the window.
    virtual AccessibleText accessibleText(const QString&) const { return {}; }
};

// Makes a control of one class for the site that will hold it.
using ControlFactory = std::function<std::unique_ptr<Control>(ControlSite&)>;
using ControlFactories = std::map<QString, ControlFactory>;

// A window that cannot be built from its stored layout, and the placement and key to blame.
class FormBuildError : public std::runtime_error {
  public:
    FormBuildError(const QString& form, const QString& placement, const QString& key,
                   const QString& reason)
        : std::runtime_error(QStringLiteral("Cannot build window %1: placement %2, key \"%3\": %4")
                                 .arg(form, placement, key, reason)
                                 .toStdString()) {}
};

}  // namespace lirawen
