#pragma once

#include <QImage>

#include "host/surface/surface.h"

namespace lirawen {

// The surface's face drawn again at `scale` device pixels per logical pixel from its recorded
// operations: fills, edges and focus dots cover exactly the device pixels of their logical
// pixels, skins are enlarged without blur where the scale is whole, and captions are drawn at
// the device resolution. The image carries `scale` as its device pixel ratio.
QImage renderSurface(const Surface& surface, qreal scale);

}  // namespace lirawen
