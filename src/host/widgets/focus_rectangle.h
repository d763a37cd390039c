#pragma once

#include <QRect>

class QPainter;

namespace lirawen {

// The classic focus rectangle: a dotted line every other pixel that inverts what lies under it,
// so that it shows on every skin, just inside `rect`.
void drawFocusRectangle(QPainter& painter, const QRect& rect);

}  // namespace lirawen
