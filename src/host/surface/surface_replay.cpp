#include "host/surface/surface_replay.h"

#include <QPainter>
#include <cmath>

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

void drawBackground(QImage& device, const SurfaceOp& op, qreal scale) {
    device.fill(op.color);
    if (!op.picture || !op.picture->hasImage()) return;
    QPainter painter(&device);
    painter.drawImage(0, 0, scaledSkin(op.picture->image(), scale));
}

// The focus rectangle's dots keep their checkerboard anchored at the logical origin; each dot
// inverts its whole device block.
void invertDots(QImage& device, const QRect& logical, const QRect& surface, qreal scale) {
    const QRect r = logical & surface;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left() + ((r.left() + y) & 1); x <= r.right(); x += 2) {
            const QRect block = deviceRect(x, y, 1, 1, scale) & device.rect();
            for (int dy = block.top(); dy <= block.bottom(); ++dy) {
                auto* line = reinterpret_cast<QRgb*>(device.scanLine(dy));
                for (int dx = block.left(); dx <= block.right(); ++dx) line[dx] ^= 0x00FFFFFF;
            }
        }
    }
}

}  // namespace

QImage renderSurface(const Surface& surface, qreal scale) {
    const int width = surface.drawableWidth();
    const int height = surface.drawableHeight();
    QImage device(static_cast<int>(std::ceil(width * scale)),
                  static_cast<int>(std::ceil(height * scale)), QImage::Format_RGB32);
    device.fill(Qt::black);
    const QRect logical(0, 0, width, height);
    for (const SurfaceOp& op : surface.operations()) {
        switch (op.kind) {
            case SurfaceOp::Kind::Background:
                drawBackground(device, op, scale);
                break;
            case SurfaceOp::Kind::Fill:
                fillDevice(
                    device,
                    deviceRect(op.rect.x(), op.rect.y(), op.rect.width(), op.rect.height(), scale),
                    op.color);
                break;
            case SurfaceOp::Kind::Invert:
                invertDots(device, op.rect, logical, scale);
                break;
            case SurfaceOp::Kind::Text:
                if (op.font)
                    drawDeviceText(device, scale, op.font->desc(), op.text, op.rect.x(),
                                   op.rect.y(), op.flags, op.color);
                break;
        }
    }
    device.setDevicePixelRatio(scale);
    return device;
}

}  // namespace lirawen
