/*
 * Builds a layout's custom controls ahead of their window. prepareControls walks the placements in
 * layout order, skips every kind but Control and, for InView, those placementsInView marks as
 * hidden. It looks up each factory, builds the instance from the placement's stored values and
 * extent, and works out its surface shape. canPrepareWithoutApplication checks every font value
 * against the shared resolver's glyph strikes.
 */
#include "host/forms/prepared_controls.h"

#include "host/forms/placements_in_view.h"
#include "host/text/font_resolver.h"

namespace lirawen {

const ControlFactory& factoryFor(const QString& form, const Placement& placement,
                                 const ControlFactories& factories) {
    const auto factory = factories.find(placement.controlClass);
    if (factory == factories.end())
        throw FormBuildError(form, placement.name, QString(),
                             QStringLiteral("no control class %1").arg(placement.controlClass));
    return factory->second;
}

void buildControl(const QString& form, const Placement& placement, const ControlFactory& factory,
                  ControlInstance& instance) {
    // A placement without a store is built from this empty bag instead.
    static const PropertyBag NoValues;
    try {
        instance.build(factory, placement.store ? *placement.store : NoValues, placement.width,
                       placement.height);
    } catch (const PropertyError& error) {
        throw FormBuildError(form, placement.name, error.key(), QString::fromUtf8(error.what()));
    }
}

PreparedControls prepareControls(const FormLayout& layout, const ControlFactories& factories,
                                 ControlsToBuild which) {
    // Worked out only for InView; with All the vector stays empty and is never indexed, because
    // the InView test below comes before the index.
    const std::vector<bool> inView =
        which == ControlsToBuild::InView ? placementsInView(layout) : std::vector<bool>();
    PreparedControls prepared;
    for (std::size_t i = 0; i < layout.placements.size(); ++i) {
        const Placement& placement = layout.placements[i];
        if (placement.kind != Placement::Kind::Control) continue;
        if (which == ControlsToBuild::InView && !inView[i]) continue;
        const ControlFactory& factory = factoryFor(layout.name, placement, factories);
        // Each instance starts from the layout's font.
        auto instance = std::make_unique<ControlInstance>(layout.font);
        buildControl(layout.name, placement, factory, *instance);
        // The window takes the shape at once: it is worked out here, off its thread.
        instance->surface().shape();
        // A second placement with the same name replaces the earlier instance in the map.
        prepared[placement.name] = std::move(instance);
    }
    return prepared;
}

bool canPrepareWithoutApplication(const FormLayout& layout) {
    FontResolver& fonts = FontResolver::shared();
    // A value passes when it is not a font, is a null font, or its description draws from a
    // strike; an integer value, for one, passes.
    const auto drawn = [&](const Value& value) {
        const auto* font = std::get_if<FontPtr>(&value);
        return !font || !*font || fonts.drawsFromStrike((*font)->desc());
    };
    // The layout's own font is checked first, then every stored value of every placement; a single
    // font drawn through Qt makes the answer false.
    if (!drawn(layout.font)) return false;
    for (const Placement& placement : layout.placements)
        if (placement.store)
            for (const auto& [key, value] : placement.store->entries())
                if (!drawn(value)) return false;
    return true;
}

}  // namespace lirawen
