/*
 * A case-insensitive property bag: keys are stored in lower case and found by a linear scan, and
 * write leaves out values equal to their fallback.
 */
#include "property_store.h"

#include <algorithm>

namespace lirawen {

Value PropertyBag::read(const QString& key, const Value& fallback) const {
    const QString lower = key.toLower();
    for (const auto& [k, v] : entries_)
        if (k == lower) return v;
    return fallback;
}

void PropertyBag::write(const QString& key, const Value& value, const Value& fallback) {
    // Defaults are not stored: write("Caption", "", "") adds nothing, and a later read with the
    // same fallback returns it all the same.
    if (sameValue(value, fallback)) return;
    set(key, value);
}

void PropertyBag::set(const QString& key, Value value) {
    const QString lower = key.toLower();
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.first == lower; });
    // An existing key keeps its place and only its value changes, so each lower-cased key appears
    // once.
    if (it != entries_.end())
        it->second = std::move(value);
    else
        entries_.emplace_back(lower, std::move(value));
}

bool PropertyBag::contains(const QString& key) const {
    const QString lower = key.toLower();
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.first == lower; });
}

}  // namespace lirawen
