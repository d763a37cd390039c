// The classic edge, focus-rectangle and state-text drawing, as the operations a surface records.
#include <algorithm>
#include <array>

#include "host/surface/surface.h"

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

// Far-off rectangles are held where they still lie off every surface, by their edges, so that
// what they cover of the surface stays the same.
QRect logicalRect(qint64 x, qint64 y, qint64 width, qint64 height) {
    const auto clamp = [](qint64 v) {
        return static_cast<int>(std::clamp<qint64>(v, -(qint64{1} << 29), qint64{1} << 29));
    };
    const int left = clamp(x);
    const int top = clamp(y);
    return QRect(left, top, clamp(x + width) - left, clamp(y + height) - top);
}

}  // namespace

// One line of an edge, one pixel thick.
void Surface::edgeLine(qint64 x, qint64 y, qint64 width, qint64 height, QRgb color) {
    if (width <= 0 || height <= 0) return;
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

void Surface::invertDots(qint64 x, qint64 y, qint64 width, qint64 height) {
    if (width > 0 && height > 0)
        record({SurfaceOp::Kind::Invert, logicalRect(x, y, width, height), 0, 0, {}, {}, {}});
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
    if (!font_ || text.isEmpty()) return;
    // By its corners: a caption far off the surface may stand at the very ends of the int range.
    record({SurfaceOp::Kind::Text,
            QRect(QPoint(x, y), QPoint(x, y)),
            resolveRgb(foreColor_),
            flags,
            {},
            font_,
            text});
    changed(SurfaceChange::Image);
}

}  // namespace lirawen
