/*
 * Turns a window's custom-control placement into a built control. The placement's class name picks
 * the factory, and a PropertyError raised while building is rethrown as a FormBuildError naming
 * the window, the placement and the key.
 */
#include "host/forms/control_building.h"

namespace lirawen {

const ControlFactory& factoryFor(const QString& form, const Placement& placement,
                                 const ControlFactories& factories) {
    const auto factory = factories.find(placement.controlClass);
    // The class must match a factory's key exactly. The error carries an empty key, since no
    // stored value is at fault.
    if (factory == factories.end())
        throw FormBuildError(form, placement.name, QString(),
                             QStringLiteral("no control class %1").arg(placement.controlClass));
    return factory->second;
}

void buildControl(const QString& form, const Placement& placement, const ControlFactory& factory,
                  ControlInstance& instance) {
    // A placement without a store reads this one shared empty bag, so the control sees no stored
    // values.
    static const PropertyBag NoValues;
    try {
        instance.build(factory, placement.store ? *placement.store : NoValues, placement.width,
                       placement.height);
    } catch (const PropertyError& error) {
        // Only PropertyError is converted here; any other exception leaves unchanged.
        throw FormBuildError(form, placement.name, error.key(), QString::fromUtf8(error.what()));
    }
}

}  // namespace lirawen
