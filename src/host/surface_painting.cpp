/*
 * Paints recorded surface operations into a 32-bit ARGB or RGB image by writing pixel rows
 * directly. paintOperation dispatches on the operation's kind: a background colour with an
 * optional picture, a solid rectangle, a checkerboard of inverted dots, or a caption. A caption's
 * ink is fetched as horizontal runs from the shared FontResolver and painted span by span. All
 * drawing is clipped to the image.
 */
#include "surface_painting.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

#include "font_resolver.h"

namespace lirawen {

namespace {

// The offset is computed in ptrdiff_t so that y times the stride cannot overflow int on a tall,
// wide image.
QRgb* row(QImage& image, int y) {
    return reinterpret_cast<QRgb*>(image.bits() + std::ptrdiff_t{y} * image.bytesPerLine());
}

// 64-bit so that a caption's runs far off the image cannot overflow.
void fillSpan(QImage& image, qint64 x, qint64 y, qint64 length, QRgb color) {
    // Rows above or below the image are dropped, and the span is cut to the image's width; a span
    // wholly to one side leaves it untouched, e.g. x = -5 with length 3 gives from 0 and to -2.
    if (y < 0 || y >= image.height()) return;
    const qint64 from = std::max<qint64>(x, 0);
    const qint64 to = std::min<qint64>(x + length, image.width());
    if (from >= to) return;
    QRgb* line = row(image, static_cast<int>(y));
    std::fill(line + from, line + to, color);
}

void paintBackground(QImage& image, const SurfaceOp& op) {
    image.fill(op.color);
    if (!op.picture || !op.picture->hasImage()) return;
    const QImage& picture = op.picture->image();
    // Skins are opaque bitmaps: copying their rows is what drawing them unscaled comes to.
    if (picture.format() == QImage::Format_RGB32) {
        const int rows = std::min(picture.height(), image.height());
        // Only the overlap of the two is copied, at 4 bytes per pixel: a picture larger than the
        // surface is cut at its right and bottom edges.
        const auto bytes = static_cast<std::size_t>(std::min(picture.width(), image.width())) * 4;
        for (int y = 0; y < rows; ++y) std::memcpy(row(image, y), picture.constScanLine(y), bytes);
        return;
    }
    // Pictures in other formats, such as ones with alpha, go through QPainter, which composes them
    // over the fill colour.
    QPainter painter(&image);
    painter.drawImage(0, 0, picture);
}

void fill(QImage& image, const QRect& rect, QRgb color) {
    // The rectangle is clipped to the image first, so an empty or outside rectangle paints
    // nothing.
    const QRect r = rect & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::fill(row(image, y) + r.left(), row(image, y) + r.left() + r.width(), color);
}

// The dots of a checkerboard anchored at the image's origin: (x + y) even is inverted.
void invertDots(QImage& image, const QRect& rect) {
    const QRect r = rect & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        QRgb* line = row(image, y);
        // The start moves one pixel right when left + y is odd, so that x + y stays even. XOR
        // flips the colour bits and keeps alpha, so inverting the same rectangle twice restores
        // it.
        for (int x = r.left() + ((r.left() + y) & 1); x <= r.right(); x += 2) line[x] ^= 0x00FFFFFF;
    }
}

void paintText(QImage& image, const SurfaceOp& op) {
    using namespace state_text;
    if (!op.font || op.text.isEmpty()) return;
    const CaptionInk& ink = FontResolver::shared().caption(op.font->desc(), op.text);
    qint64 left = op.rect.x();
    const qint64 top = op.rect.y();
    // ink.width counts every & of the stored text and drawnWidth does not. Shifting by their
    // difference makes the glyphs end where the stored caption would end; e.g. width 40 and
    // drawnWidth 34 move the ink 6 pixels right.
    if (op.flags & DSS_RIGHT) left += ink.width - ink.drawnWidth;
    const auto paint = [&](qint64 x, qint64 y, QRgb color) {
        for (const CaptionInk::Run& run : ink.runs)
            fillSpan(image, x + run.x, y + run.y, run.length, color);
    };
    // A disabled caption is embossed: the highlight goes one pixel down and right, then the shadow
    // at the true place, so the shadow wins wherever the two overlap.
    if (op.flags & DSS_DISABLED) {
        paint(left + 1, top + 1, systemRgb(ColorButtonHighlight));
        paint(left, top, systemRgb(ColorButtonShadow));
    } else {
        paint(left, top, op.color);
    }
}

}  // namespace

// Each call paints one operation onto the image as it stands, so a Background wipes whatever
// earlier calls painted.
void paintOperation(QImage& image, const SurfaceOp& op) {
    switch (op.kind) {
        case SurfaceOp::Kind::Background:
            paintBackground(image, op);
            break;
        case SurfaceOp::Kind::Fill:
            fill(image, op.rect, op.color);
            break;
        case SurfaceOp::Kind::Invert:
            invertDots(image, op.rect);
            break;
        case SurfaceOp::Kind::Text:
            paintText(image, op);
            break;
    }
}

}  // namespace lirawen
