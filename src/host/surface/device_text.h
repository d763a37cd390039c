#pragma once

#include <QImage>
#include <QString>

#include "host/core/font.h"

namespace lirawen {

// Draws a caption the way the surface's state-text drawing does, with its top-left corner at
// logical (x, y), on an image of `scale` device pixels per logical pixel. Glyphs keep their
// logical places; their shapes come from the face's own design for the device size where the
// face has one (any outline face; a bitmap face's strike of that height), and otherwise, as at
// one to one, from the logical glyphs in whole device-pixel blocks. Never antialiased.
void drawDeviceText(QImage& device, qreal scale, const FontDesc& font, const QString& text, int x,
                    int y, unsigned flags, QRgb color);

}  // namespace lirawen
