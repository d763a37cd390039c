#include "host/surface/surface_painting.h"

#include <QPainter>
#include <cmath>
#include <cstring>

#include "host/core/device_pixels.h"
#include "host/surface/device_text.h"

namespace lirawen {

namespace {

// Whole scales repeat every skin pixel as a square block. Between whole scales plain nearest
// neighbour would make every other skin pixel a device pixel wider, bending the artwork's thin
// lines, and smooth scaling would blur every edge; so the skin is first repeated to the next
// whole multiple and then area-averaged down: every skin pixel keeps its share of the face and
// only the seam between two of them can take one mixed device pixel.
QImage scaledSkin(const QImage& picture, qreal scale) {
    const QSize target(devicePixel(picture.width(), scale), devicePixel(picture.height(), scale));
    if (isWholeScale(scale))
        return picture.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const int whole = static_cast<int>(std::ceil(scale));
    return picture.scaled(picture.size() * whole, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void paintBackground(QImage& device, const SurfaceOp& op, qreal scale) {
    device.fill(op.color);
    if (!op.picture || !op.picture->hasImage()) return;
    QImage scaled;
    const QImage& skin =
        scale == 1.0 ? op.picture->image() : (scaled = scaledSkin(op.picture->image(), scale));
    // Skins are opaque bitmaps: copying their rows is what drawing them comes to. A button
    // lays its skin at every redraw, where a painter would cost more than the rest of it.
    if (skin.format() == QImage::Format_RGB32) {
        const int rows = std::min(skin.height(), device.height());
        const auto bytes = static_cast<std::size_t>(std::min(skin.width(), device.width())) * 4;
        uchar* to = device.bits();
        const uchar* from = skin.constBits();
        const qsizetype toStride = device.bytesPerLine();
        const qsizetype fromStride = skin.bytesPerLine();
        for (int y = 0; y < rows; ++y, to += toStride, from += fromStride)
            std::memcpy(to, from, bytes);
        return;
    }
    QPainter painter(&device);
    painter.drawImage(0, 0, skin);
}

// The focus rectangle's dots keep their checkerboard anchored at the logical origin: (x + y)
// even is inverted.
void invertDots(QImage& device, const QRect& logical, qreal scale) {
    const QRect onImage(0, 0, static_cast<int>(std::ceil(device.width() / scale)),
                        static_cast<int>(std::ceil(device.height() / scale)));
    const QRect r = logical & onImage;
    const DevicePixels pixels(device, scale);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left() + ((r.left() + y) & 1); x <= r.right(); x += 2) pixels.invert(x, y);
}

}  // namespace

void paintOperation(QImage& device, const SurfaceOp& op, qreal scale) {
    switch (op.kind) {
        case SurfaceOp::Kind::Background:
            paintBackground(device, op, scale);
            break;
        case SurfaceOp::Kind::Fill:
            DevicePixels(device, scale)
                .fill(op.rect.x(), op.rect.y(), op.rect.width(), op.rect.height(), op.color);
            break;
        case SurfaceOp::Kind::Invert:
            invertDots(device, op.rect, scale);
            break;
        case SurfaceOp::Kind::Text:
            if (op.font)
                drawDeviceText(device, scale, op.font->desc(), op.text, op.rect.x(), op.rect.y(),
                               op.flags, op.color);
            break;
    }
}

QImage renderSurface(const Surface& surface, qreal scale) {
    QImage device(static_cast<int>(std::ceil(surface.drawableWidth() * scale)),
                  static_cast<int>(std::ceil(surface.drawableHeight() * scale)),
                  QImage::Format_RGB32);
    device.fill(Qt::black);
    for (const SurfaceOp& op : surface.operations()) paintOperation(device, op, scale);
    device.setDevicePixelRatio(scale);
    return device;
}

}  // namespace lirawen
