#pragma once

#include <QImage>

#include "host/surface/surface.h"

namespace lirawen {

// Paints one recorded operation on an image of `scale` device pixels per logical pixel;
// whatever falls off the image is dropped. At one to one this is the classic drawing, pixel for
// pixel. Above it fills, edges and focus dots cover exactly the device pixels of their logical
// pixels, skins are enlarged without blur where the scale is whole, and captions are drawn at
// the device resolution.
void paintOperation(QImage& device, const SurfaceOp& op, qreal scale);

// The surface's face painted from its recorded operations at `scale`; the image carries `scale`
// as its device pixel ratio.
QImage renderSurface(const Surface& surface, qreal scale);

}  // namespace lirawen
