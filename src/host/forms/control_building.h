#pragma once

#include <QString>

#include "host/forms/control_instance.h"
#include "host/forms/form_events.h"
#include "host/forms/form_layout.h"

namespace lirawen {

// The factory of a control placement's class; FormBuildError when there is none.
const ControlFactory& factoryFor(const QString& form, const Placement& placement,
                                 const ControlFactories& factories);

// Builds `instance` from the placement's stored values and extent. A stored value that does not
// convert is a FormBuildError naming the window, the placement and the key.
void buildControl(const QString& form, const Placement& placement, const ControlFactory& factory,
                  ControlInstance& instance);

// Which custom controls of a layout are built before its window first shows: every one, or only
// those in view then (see placementsInView), the others being built right after that first frame.
enum class ControlsToBuild { All, InView };

}  // namespace lirawen
