#include "host/widgets/focus_rectangle.h"

#include <QPainter>

namespace lirawen {

namespace {

// Far enough inside to stay off the skins' outer edges.
constexpr int Inset = 3;

}  // namespace

void drawFocusRectangle(QPainter& painter, const QRect& rect) {
    const QRect r = rect.adjusted(Inset, Inset, -Inset, -Inset);
    if (r.width() < 2 || r.height() < 2) return;
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const auto dot = [&painter](int x, int y) { painter.fillRect(x, y, 1, 1, Qt::white); };
    // Dots on every other pixel of the perimeter, counted around it so that corners are drawn
    // once each.
    int n = 0;
    for (int x = r.left(); x <= r.right(); ++x, ++n)
        if (n % 2 == 0) dot(x, r.top());
    for (int y = r.top() + 1; y <= r.bottom(); ++y, ++n)
        if (n % 2 == 0) dot(r.right(), y);
    for (int x = r.right() - 1; x >= r.left(); --x, ++n)
        if (n % 2 == 0) dot(x, r.bottom());
    for (int y = r.bottom() - 1; y > r.top(); --y, ++n)
        if (n % 2 == 0) dot(r.left(), y);
    painter.restore();
}

}  // namespace lirawen
