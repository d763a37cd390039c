#include "artwork.h"

namespace artwork {

namespace {

constexpr int Width = 36, Height = 22;

const QColor TopBevel(245, 232, 154);
const QColor LeftBevel(236, 206, 112);
const QColor BottomBevel(95, 57, 1);
const QColor RightEdge(28, 20, 6);
const QColor RightLight(238, 227, 182);
const QColor Amber(220, 165, 70);
const QColor PaleYellow(255, 252, 154);

// The face: amber over its left half, then brightening to pale yellow at its right end; a
// slight vertical swell makes the plate look struck rather than flat.
QColor face(int x, int y) {
    constexpr int left = 2, right = Width - 5;
    const double t = double(x - left) / (right - left);
    const double across = t < 0.5 ? 0.12 * t / 0.5 : 0.12 + 0.88 * (t - 0.5) / 0.5;
    const QColor base = mix(Amber, PaleYellow, across);
    const double v = double(y - 2) / (Height - 5);
    const double shade = 1.04 - 0.10 * v;
    return QColor(std::min(255, int(base.red() * shade)), std::min(255, int(base.green() * shade)),
                  std::min(255, int(base.blue() * shade)));
}

// Bevels meet on mitred corners: a corner pixel belongs to whichever edge it is nearer.
QColor plate(int x, int y) {
    const int fromTop = y, fromBottom = Height - 1 - y, fromLeft = x, fromRight = Width - 1 - x;
    if (fromRight < 3 && fromRight <= fromTop && fromRight <= fromBottom) return RightEdge;
    if (fromBottom < 2 && fromBottom <= fromLeft) return BottomBevel;
    if (fromTop < 2 && fromTop <= fromLeft + 1) return TopBevel;
    if (fromLeft < 2) return LeftBevel;
    if (fromRight == 3) return RightLight;
    return face(x, y);
}

}  // namespace

SkinPair chapterSkin() {
    QImage hover(Width, Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) hover.setPixel(x, y, plate(x, y).rgb());
    }
    const QImage normal = mapped(
        hover, [](int, int) { return true; }, threeQuarters);
    return {normal, hover};
}

}  // namespace artwork
