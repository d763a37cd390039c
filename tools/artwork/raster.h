#pragma once

#include <QColor>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QStringList>
#include <functional>

namespace artwork {

struct SkinPair {
    QImage normal;
    QImage hover;
};

// Draws at `factor` times the size with antialiasing, then averages each factor × factor block:
// smooth edges and gradients without depending on how the painter antialiases small shapes.
QImage supersampled(int width, int height, int factor, const std::function<void(QPainter&)>& draw);

// A soft shadow: the alpha of `shape` blurred by repeated box blurs of the given radius.
QImage blurred(const QImage& shape, int radius, int passes = 3);

// Every pixel for which `where` holds, transformed channel by channel.
QImage mapped(const QImage& image, const std::function<bool(int x, int y)>& where,
              const std::function<int(int channel)>& channel);

inline int threeQuarters(int c) {
    return c * 3 / 4;
}

// Pixel art: one string per row, one character per pixel; characters missing from `colours`
// are transparent.
QImage fromGrid(const QStringList& rows, const QMap<QChar, QColor>& colours);

QColor mix(const QColor& a, const QColor& b, double t);

}  // namespace artwork
