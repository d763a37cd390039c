/*
 * Small raster helpers for generated artwork. supersampled draws through a caller's QPainter
 * callback at a larger scale and box-averages the result down. blurred softens a shape's alpha
 * with repeated separable box blurs, mapped recolours the pixels a predicate selects, fromGrid
 * turns character rows into pixels, and mix blends two colours. Each returns a new image or colour
 * and leaves its input unchanged.
 */
#include "raster.h"

#include <algorithm>

namespace artwork {

QImage supersampled(int width, int height, int factor, const std::function<void(QPainter&)>& draw) {
    QImage big(width * factor, height * factor, QImage::Format_RGB32);
    big.fill(Qt::white);
    {
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(factor, factor);
        draw(p);
    }
    QImage out(width, height, QImage::Format_RGB32);
    const int n = factor * factor;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const QRgb c = big.pixel(x * factor + dx, y * factor + dy);
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                }
            }
            // Rounded mean of the block: with factor 4, n is 16, and a block of eight white and
            // eight black pixels sums to 2040, giving (2040 + 8) / 16 = 128.
            out.setPixel(x, y, qRgb((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n));
        }
    }
    return out;
}

namespace {

// One-dimensional box average of an Alpha8 image (one byte per pixel) along rows or columns.
// Samples past the edge repeat the edge pixel, and the average is rounded.
QImage boxBlurAlpha(const QImage& in, int radius, bool horizontal) {
    QImage out(in.size(), QImage::Format_Alpha8);
    const int w = in.width(), h = in.height(), n = 2 * radius + 1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int sum = 0;
            for (int k = -radius; k <= radius; ++k) {
                const int sx = horizontal ? std::clamp(x + k, 0, w - 1) : x;
                const int sy = horizontal ? y : std::clamp(y + k, 0, h - 1);
                sum += in.constScanLine(sy)[sx];
            }
            out.scanLine(y)[x] = uchar((sum + n / 2) / n);
        }
    }
    return out;
}

}  // namespace

QImage blurred(const QImage& shape, int radius, int passes) {
    QImage alpha = shape.convertToFormat(QImage::Format_Alpha8);
    for (int i = 0; i < passes; ++i) {
        alpha = boxBlurAlpha(boxBlurAlpha(alpha, radius, true), radius, false);
    }
    return alpha;
}

QImage mapped(const QImage& image, const std::function<bool(int x, int y)>& where,
              const std::function<int(int channel)>& channel) {
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            if (!where(x, y)) continue;
            const QRgb c = out.pixel(x, y);
            out.setPixel(x, y, qRgb(channel(qRed(c)), channel(qGreen(c)), channel(qBlue(c))));
        }
    }
    return out;
}

QImage fromGrid(const QStringList& rows, const QMap<QChar, QColor>& colours) {
    // Width comes from the first row: longer rows are cut to it, and shorter ones leave their
    // remaining pixels transparent.
    const int width = int(rows.front().size());
    QImage out(width, int(rows.size()), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    for (int y = 0; y < rows.size(); ++y) {
        for (int x = 0; x < width && x < rows[y].size(); ++x) {
            const auto it = colours.find(rows[y][x]);
            if (it != colours.end()) out.setPixel(x, y, it->rgb());
        }
    }
    return out;
}

QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

}  // namespace artwork
