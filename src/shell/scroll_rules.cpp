/*
 * Looks buttons and strips up in the fixed rule tables and applies a rule one click at a time.
 * Showing a span therefore follows the same stops as repeated button clicks.
 */
#include "shell/scroll_rules.h"

namespace lirawen {

std::optional<ScrollRule> scrollRuleFor(const QString& button) {
    for (const ScrollRule& rule : ScrollRules)
        if (button == QLatin1String(rule.button)) return rule;
    return std::nullopt;
}

std::optional<QString> scrollButtonForWheel(const QString& box, int notches) {
    if (notches == 0) return std::nullopt;
    for (const WheelRule& rule : WheelRules)
        if (box == QLatin1String(rule.box))
            return QString::fromLatin1(notches > 0 ? rule.back : rule.on);
    return std::nullopt;
}

int scrolledLeft(const ScrollRule& rule, int left) {
    // Sliding left stops only once at or past the limit: from 0, a step of -800 reaches -800, then
    // -1600, then stays; the back rule climbs until exactly 0.
    if (rule.step < 0) return left <= rule.limit ? left : left + rule.step;
    return left == rule.limit ? left : left + rule.step;
}

int leftShowing(const QString& panel, int left, int start, int end, int viewWidth) {
    // Each loop ends at a stop, where a click leaves the offset as it is.
    for (const ScrollRule& rule : ScrollRules) {
        if (panel != QLatin1String(rule.panel)) continue;
        const auto hidden = [&](int l) {
            return rule.step < 0 ? l + end > viewWidth : l + start < 0;
        };
        // Keeps clicking while the span is hidden on this rule's side and a click still moves the
        // panel.
        for (int next = left; hidden(left) && (next = scrolledLeft(rule, left)) != left;)
            left = next;
    }
    return left;
}

}  // namespace lirawen
