#pragma once

#include <QString>
#include <map>
#include <memory>

#include "host/forms/control_instance.h"
#include "host/forms/form_events.h"
#include "host/forms/form_layout.h"

namespace lirawen {

// The custom controls of a window's layout by placement name, made and built before the window.
using PreparedControls = std::map<QString, std::unique_ptr<ControlInstance>>;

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

// The custom controls of `layout` that `which` names, built in the order of the layout; throws
// FormBuildError as building the window would. Needs no application object where the layout's
// fonts are drawn from glyph strikes (see canPrepareWithoutApplication).
PreparedControls prepareControls(const FormLayout& layout, const ControlFactories& factories,
                                 ControlsToBuild which = ControlsToBuild::All);

// Whether every font of `layout` is drawn from a glyph strike, so that its controls can be
// built before the application object exists: a font drawn through Qt needs that object.
bool canPrepareWithoutApplication(const FormLayout& layout);

}  // namespace lirawen
