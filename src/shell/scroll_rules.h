#pragma once

#include <QString>
#include <array>
#include <optional>

#include "navigation/strip_panels.h"

namespace lirawen {

// How one scroll button slides its panel. Each click applies the rule once, reading the panel's
// current offset; there is no page counter.
struct ScrollRule {
    const char* button;
    const char* panel;
    int step;   // added to the offset; negative slides the panel left
    int limit;  // no step once the offset has reached it
};

// Sliding left stops once the offset is at or past the limit (the test is less-or-equal, so the
// chapter strip still takes a fifth step at -3568 and ends at -4460); sliding back stops at 0.
constexpr std::array<ScrollRule, 4> ScrollRules{{
    {BookScrollRightName, BookPanelName, -800, -1600},
    {BookScrollLeftName, BookPanelName, 800, 0},
    {ChapterScrollRightName, ChapterPanelName, -892, -4422},
    {ChapterScrollLeftName, ChapterPanelName, 892, 0},
}};

// The rule of a button, if it is a scroll button.
std::optional<ScrollRule> scrollRuleFor(const QString& button);

// The mouse wheel over a strip (its frame or its panel) works the strip's scroll buttons, one
// click a notch: a notch away from the user (or a tilt to the left) as the button that slides
// back to the strip's start, one toward the user as the button that slides on.
struct WheelRule {
    const char* box;
    const char* back;
    const char* on;
};
constexpr std::array<WheelRule, 4> WheelRules{{
    {BookFrameName, BookScrollLeftName, BookScrollRightName},
    {BookPanelName, BookScrollLeftName, BookScrollRightName},
    {ChapterFrameName, ChapterScrollLeftName, ChapterScrollRightName},
    {ChapterPanelName, ChapterScrollLeftName, ChapterScrollRightName},
}};

// The scroll button that `notches` of the wheel over `box` click (positive: away from the user),
// if the box is a strip's and the wheel turned.
std::optional<QString> scrollButtonForWheel(const QString& box, int notches);

// The panel offset after one click under `rule`.
int scrolledLeft(const ScrollRule& rule, int left);

// The offset of `panel` that shows the span [start, end) of it, in its own units, in a view
// `viewWidth` wide, reached from `left` by clicks of its scroll buttons: so the strip stops where
// its buttons stop it. The span may stay partly out of view where the stops leave it so; a
// panel without scroll buttons keeps `left`.
int leftShowing(const QString& panel, int left, int start, int end, int viewWidth);

}  // namespace lirawen
