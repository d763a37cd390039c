#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRectF>

#include "image_files.h"
#include "raster.h"

namespace artwork {

SkinPair chapterSkin();
SkinPair bookSkin();
SkinPair scrollRightSkin();
// The right skin mirrored left to right inside the same one-pixel outer frame.
SkinPair scrollLeftSkin(const SkinPair& right);
SkinPair questionSkin();

// The outline of a question mark filling `box`: hook, stem and dot.
QPainterPath questionMark(const QRectF& box);

// 32 × 32 with its click point at (12, 2).
IconImage handCursor();
IconImage mainIcon();
QList<IconImage> guidanceIcon();

}  // namespace artwork
