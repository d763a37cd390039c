#include "scroll_rules.h"

namespace lirawen {

std::optional<ScrollRule> scrollRuleFor(const QString& button) {
    for (const ScrollRule& rule : ScrollRules)
        if (button == QLatin1String(rule.button)) return rule;
    return std::nullopt;
}

int scrolledLeft(const ScrollRule& rule, int left) {
    if (rule.step < 0) return left <= rule.limit ? left : left + rule.step;
    return left == rule.limit ? left : left + rule.step;
}

}  // namespace lirawen
