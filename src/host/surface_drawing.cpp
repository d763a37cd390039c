// The classic edge, focus-rectangle and state-text drawing, reproduced on the surface image.
#include <algorithm>
#include <array>

#include "font_resolver.h"
#include "surface.h"

namespace lirawen {

namespace {

struct RingColors {
    int topLeft;
    int bottomRight;
};

// Which system colours each ring of an edge is drawn in. Top-left lines come first, so the
// bottom-right colour owns the top-right and bottom-left corner pixels.
RingColors ringColors(bool outer, unsigned bits, unsigned flags) {
    using namespace edge;
    if (flags & BF_MONO)
        return outer ? RingColors{ColorWindowFrame, ColorWindowFrame}
                     : RingColors{ColorWindow, ColorWindow};
    if (flags & BF_FLAT)
        return outer ? RingColors{ColorButtonShadow, ColorButtonShadow}
                     : RingColors{ColorButtonFace, ColorButtonFace};
    if (outer)
        return bits & BDR_RAISEDOUTER ? RingColors{ColorButtonLight, ColorButtonDarkShadow}
                                      : RingColors{ColorButtonShadow, ColorButtonHighlight};
    return bits & BDR_RAISEDINNER ? RingColors{ColorButtonHighlight, ColorButtonShadow}
                                  : RingColors{ColorButtonDarkShadow, ColorButtonLight};
}

QRgb systemRgb(int index) {
    return systemColorValue(index).rgb();
}

// Rectangles that lie beyond int reach nothing a replay could show.
QRect logicalRect(qint64 x, qint64 y, qint64 width, qint64 height) {
    const auto clamp = [](qint64 v) {
        return static_cast<int>(std::clamp<qint64>(v, -(qint64{1} << 30), qint64{1} << 30));
    };
    return QRect(clamp(x), clamp(y), clamp(width), clamp(height));
}

}  // namespace

void Surface::fillSpan(qint64 x, qint64 y, qint64 length, QRgb color) {
    if (y < 0 || y >= height_) return;
    const qint64 from = std::max<qint64>(x, 0);
    const qint64 to = std::min<qint64>(x + length, width_);
    if (from >= to) return;
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(y)));
    std::fill(line + from, line + to, color);
}

void Surface::fillColumn(qint64 x, qint64 y, qint64 length, QRgb color) {
    if (x < 0 || x >= width_) return;
    const qint64 from = std::max<qint64>(y, 0);
    const qint64 to = std::min<qint64>(y + length, height_);
    for (qint64 row = from; row < to; ++row)
        reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(row)))[x] = color;
}

// One line of an edge, one pixel thick.
void Surface::edgeLine(qint64 x, qint64 y, qint64 width, qint64 height, QRgb color) {
    if (width <= 0 || height <= 0) return;
    if (height == 1)
        fillSpan(x, y, width, color);
    else
        fillColumn(x, y, height, color);
    record({SurfaceOp::Kind::Fill, logicalRect(x, y, width, height), color, 0, {}, {}, {}});
}

void Surface::drawEdge(QRect& rect, unsigned edgeBits, unsigned flags) {
    using namespace edge;
    qint64 left = rect.x();
    qint64 top = rect.y();
    qint64 right = left + rect.width();
    qint64 bottom = top + rect.height();
    const std::array<unsigned, 2> rings{edgeBits & BDR_OUTER, edgeBits & BDR_INNER};
    for (std::size_t i = 0; i < rings.size(); ++i) {
        if (!rings[i]) continue;
        const RingColors colors = ringColors(i == 0, rings[i], flags);
        const QRgb topLeft = systemRgb(colors.topLeft);
        const QRgb bottomRight = systemRgb(colors.bottomRight);
        if (flags & BF_LEFT) edgeLine(left, top, 1, bottom - top, topLeft);
        if (flags & BF_TOP) edgeLine(left, top, right - left, 1, topLeft);
        if (flags & BF_RIGHT) edgeLine(right - 1, top, 1, bottom - top, bottomRight);
        if (flags & BF_BOTTOM) edgeLine(left, bottom - 1, right - left, 1, bottomRight);
        if (flags & BF_LEFT) ++left;
        if (flags & BF_TOP) ++top;
        if (flags & BF_RIGHT) --right;
        if (flags & BF_BOTTOM) --bottom;
    }
    if (flags & BF_ADJUST)
        rect = QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                     static_cast<int>(bottom - top));
    changed(SurfaceChange::Image);
}

// The dots of a checkerboard anchored at the image's origin: (x + y) even is inverted.
void Surface::invertDots(qint64 x, qint64 y, qint64 width, qint64 height) {
    if (width > 0 && height > 0)
        record({SurfaceOp::Kind::Invert, logicalRect(x, y, width, height), 0, 0, {}, {}, {}});
    const qint64 x0 = std::max<qint64>(x, 0);
    const qint64 x1 = std::min<qint64>(x + width, width_);
    const qint64 y0 = std::max<qint64>(y, 0);
    const qint64 y1 = std::min<qint64>(y + height, height_);
    for (qint64 row = y0; row < y1; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(row)));
        for (qint64 col = x0 + ((x0 + row) & 1); col < x1; col += 2) line[col] ^= 0x00FFFFFF;
    }
}

// Four strips, top and bottom across the full width and the sides between them, so that no
// pixel is inverted twice unless the rectangle is a single row or column.
void Surface::drawFocusRect(const QRect& rect) {
    const qint64 w = rect.width();
    const qint64 h = rect.height();
    if (w <= 0 || h <= 0) return;
    const qint64 left = rect.x();
    const qint64 top = rect.y();
    invertDots(left, top, w, 1);
    invertDots(left, top + h - 1, w, 1);
    invertDots(left, top + 1, 1, h - 2);
    invertDots(left + w - 1, top + 1, 1, h - 2);
    changed(SurfaceChange::Image);
}

void Surface::drawStateText(const QString& text, int x, int y, unsigned flags) {
    using namespace state_text;
    if (!font_ || text.isEmpty()) return;
    const CaptionInk& ink = FontResolver::shared().caption(font_->desc(), text);
    qint64 left = x;
    if (flags & DSS_RIGHT) left += ink.width - ink.drawnWidth;
    const auto paint = [&](qint64 ox, qint64 oy, QRgb color) {
        for (const CaptionInk::Run& run : ink.runs)
            fillSpan(ox + run.x, oy + run.y, run.length, color);
    };
    const QRgb color = resolveColor(foreColor_).rgb();
    // By its corners: a caption far off the surface may stand at the very ends of the int range.
    record(
        {SurfaceOp::Kind::Text, QRect(QPoint(x, y), QPoint(x, y)), color, flags, {}, font_, text});
    if (flags & DSS_DISABLED) {
        paint(left + 1, qint64{y} + 1, systemRgb(ColorButtonHighlight));
        paint(left, y, systemRgb(ColorButtonShadow));
    } else {
        paint(left, y, color);
    }
    changed(SurfaceChange::Image);
}

}  // namespace lirawen
