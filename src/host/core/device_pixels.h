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

// An image of `scale` device pixels per logical pixel, painted in logical pixels: each logical
// pixel is its whole device block, and whatever falls off the image is dropped. One to one, the
// common case and a button's every paint on a plain screen, takes no rounding at all.
class DevicePixels {
  public:
    DevicePixels(QImage& image, qreal scale)
        : bits_(image.bits()),
          stride_(image.bytesPerLine()),
          width_(image.width()),
          height_(image.height()),
          scale_(scale) {}

    void fill(qint64 x, qint64 y, qint64 width, qint64 height, QRgb color) const {
        forEachRow(x, y, width, height,
                   [color](QRgb* from, QRgb* to) { std::fill(from, to, color); });
    }
    // One row of a caption's ink, the most frequent fill of all: one to one it is a single
    // span with nothing to round.
    void fillRun(qint64 x, qint64 y, qint64 length, QRgb color) const {
        if (scale_ != 1.0) return fill(x, y, length, 1, color);
        if (y < 0 || y >= height_) return;
        const qint64 from = std::max<qint64>(x, 0);
        const qint64 to = std::min<qint64>(x + length, width_);
        if (from < to) std::fill(row(y) + from, row(y) + to, color);
    }
    void invert(qint64 x, qint64 y) const {
        forEachRow(x, y, 1, 1, [](QRgb* from, QRgb* to) {
            for (; from < to; ++from) *from ^= 0x00FFFFFF;
        });
    }

  private:
    QRgb* row(qint64 y) const { return reinterpret_cast<QRgb*>(bits_ + y * stride_); }

    template <typename Paint>
    void forEachRow(qint64 x, qint64 y, qint64 width, qint64 height, Paint paint) const {
        qint64 left = x, top = y, right = x + width, bottom = y + height;
        if (scale_ != 1.0) {
            const QRect device = deviceRect(x, y, width, height, scale_);
            left = device.x();
            top = device.y();
            right = left + device.width();
            bottom = top + device.height();
        }
        left = std::max<qint64>(left, 0);
        top = std::max<qint64>(top, 0);
        right = std::min<qint64>(right, width_);
        bottom = std::min<qint64>(bottom, height_);
        for (qint64 y = top; y < bottom && left < right; ++y) {
            QRgb* line = row(y);
            paint(line + left, line + right);
        }
    }

    uchar* bits_;
    qsizetype stride_;
    int width_;
    int height_;
    qreal scale_;
};

}  // namespace lirawen
