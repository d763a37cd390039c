#include "host/widgets/focus_rectangle.h"

#include <QImage>
#include <QPainter>
#include <cmath>

namespace lirawen {

namespace {

// Far enough inside to stay off the skins' outer edges.
constexpr int Inset = 3;

// The relative luminance of a colour, as contrast ratios are reckoned.
double luminance(QRgb rgb) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

// Black stands out more from a colour than white does from this luminance up.
constexpr double BlackFrom = 0.1791;

}  // namespace

void drawFocusRectangle(QPainter& painter, const QRect& rect, const QImage& face) {
    const QRect r = rect.adjusted(Inset, Inset, -Inset, -Inset);
    if (r.width() < 2 || r.height() < 2) return;
    // Drawn in the face's own pixels: a line one logical pixel wide, as many device pixels.
    const qreal ratio = face.devicePixelRatio();
    const int line = std::max(1, static_cast<int>(std::lround(ratio)));
    const QRect outer(static_cast<int>(std::lround(r.left() * ratio)),
                      static_cast<int>(std::lround(r.top() * ratio)),
                      static_cast<int>(std::lround(r.width() * ratio)),
                      static_cast<int>(std::lround(r.height() * ratio)));
    const QRect inner = outer.adjusted(line, line, -line, -line);
    QImage ring(face.size(), QImage::Format_ARGB32_Premultiplied);
    ring.fill(Qt::transparent);
    ring.setDevicePixelRatio(ratio);
    const QRect drawn = outer & face.rect();
    for (int y = drawn.top(); y <= drawn.bottom(); ++y)
        for (int x = drawn.left(); x <= drawn.right(); ++x)
            if (!inner.contains(x, y))
                ring.setPixel(
                    x, y,
                    luminance(face.pixel(x, y)) >= BlackFrom ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    painter.drawImage(QPointF(0, 0), ring);
}

}  // namespace lirawen
