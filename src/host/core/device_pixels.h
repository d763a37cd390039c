#pragma once

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>

namespace lirawen {

// Logical pixel x covers device pixels [round(x * scale), round((x + 1) * scale)): neighbouring
// logical pixels meet without gap or overlap, and at a whole scale each becomes a square block.
// Far-off coordinates are held where they still lie off every image.
inline int devicePixel(qint64 logical, qreal scale) {
    constexpr double Reach = 1 << 30;
    return static_cast<int>(
        std::lround(std::clamp(static_cast<double>(logical) * scale, -Reach, Reach)));
}

inline QRect deviceRect(qint64 x, qint64 y, qint64 width, qint64 height, qreal scale) {
    const int x0 = devicePixel(x, scale);
    const int y0 = devicePixel(y, scale);
    return QRect(x0, y0, devicePixel(x + width, scale) - x0, devicePixel(y + height, scale) - y0);
}

inline bool isWholeScale(qreal scale) {
    return std::abs(scale - std::round(scale)) < 1e-9;
}

// Fills the part of `rect` that lies on the image.
inline void fillDevice(QImage& image, const QRect& rect, QRgb color) {
    const QRect r = rect & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line + r.left(), line + r.left() + r.width(), color);
    }
}

}  // namespace lirawen
