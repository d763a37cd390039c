#pragma once

#include <QRect>

class QImage;
class QPainter;

namespace lirawen {

// The focus rectangle: a solid line just inside `rect`, each of its pixels black or white,
// whichever stands out more from the pixel of `face` it covers, so that it shows on every skin
// at a contrast of at least 4.5:1. `face` is what the button shows, at its device pixel ratio.
void drawFocusRectangle(QPainter& painter, const QRect& rect, const QImage& face);

}  // namespace lirawen
