#pragma once

#include <QImage>

#include "host/surface/surface.h"

namespace lirawen {

// Paints one recorded operation on a surface's image at one image pixel per logical pixel,
// pixel for pixel as the classic drawing does; whatever falls off the image is dropped.
void paintOperation(QImage& image, const SurfaceOp& op);

}  // namespace lirawen
