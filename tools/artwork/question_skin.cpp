/*
 * Paints the question-mark button skin at four times its size and returns a darker normal state
 * together with the painted hover state. drawScene lays down the background first and the big
 * brass mark with its blurred shadow on top, so the order of those two calls decides what overlaps
 * what. The two-pixel frame is set onto the finished hover image after supersampling. Since normal
 * is derived from hover, both states share the frame.
 */
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <array>

#include "artwork.h"

namespace artwork {

namespace {

// The button is 94 by 54 pixels; markShadow paints at Factor times that, 376 by 216, and the same
// Factor goes to supersampled.
constexpr int Width = 94, Height = 54;
constexpr int Factor = 4;
// Normal subtracts this from every channel, floored at 0: 250 becomes 218, white 255 becomes 223
// and 20 becomes 0.
constexpr int NormalDrop = 32;

const QColor White(255, 255, 255);
const QColor Olive(113, 111, 100);
const QColor InnerShadow(172, 168, 153);
const QColor InnerLight(236, 233, 216);

// x and y are the top-left of the mark's box, height its height, angle its tilt in degrees and
// alpha its opacity out of 255.
struct SmallMark {
    double x, y, height, angle;
    int alpha;
};

// The faint question marks scattered over the background.
constexpr std::array<SmallMark, 11> SmallMarks = {{
    {4, 3, 13, -12, 70},
    {56, 4, 11, 10, 60},
    {63, 24, 15, -6, 75},
    {3, 20, 10, 8, 55},
    {50, 36, 12, 14, 65},
    {66, 41, 9, -10, 55},
    {13, 30, 8, -20, 45},
    {57, 16, 7, 18, 45},
    {76, 4, 10, 6, 50},
    {80, 30, 12, -8, 55},
    {34, 44, 7, 0, 40},
}};

// Centre, radius and the alpha of the two inner colour stops.
struct Spot {
    double x, y, radius;
    int alpha;
};

constexpr std::array<Spot, 6> TurquoiseSpots = {{
    {7, 45, 6.5, 200},
    {17, 49.5, 4.5, 180},
    {4, 35, 3.5, 150},
    {24, 44, 3, 140},
    {12, 39, 2.5, 120},
    {29, 50, 2.5, 120},
}};

void drawBackground(QPainter& p) {
    QLinearGradient wash(0, 0, Width, Height);
    wash.setColorAt(0, QColor(250, 249, 240));
    wash.setColorAt(1, QColor(232, 232, 222));
    p.fillRect(QRectF(0, 0, Width, Height), wash);

    // A salmon-red and a light-blue band on the right, fading softly into the wash.
    const auto band = [&](double left, double width, const QColor& colour) {
        // The band is clear at both ends and at full strength over its middle half, so band(68,
        // 15) is solid from 71.75 to 79.25. The two bands overlap from 79 to 83.
        QLinearGradient g(left, 0, left + width, 0);
        QColor clear = colour;
        clear.setAlpha(0);
        g.setColorAt(0, clear);
        g.setColorAt(0.25, colour);
        g.setColorAt(0.75, colour);
        g.setColorAt(1, clear);
        p.fillRect(QRectF(left, 0, width, Height), g);
    };
    band(68, 15, QColor(240, 128, 114, 210));
    band(79, 15, QColor(164, 206, 238, 230));

    for (const SmallMark& m : SmallMarks) {
        // save and restore keep each mark's rotation and brush from carrying into the next.
        p.save();
        // Rotating about the box centre keeps each mark in place. The box is 0.62 × height wide,
        // so the first mark pivots on (4 + 13 × 0.31, 3 + 6.5) = (8.03, 9.5).
        p.translate(m.x + m.height * 0.31, m.y + m.height / 2);
        p.rotate(m.angle);
        p.translate(-(m.x + m.height * 0.31), -(m.y + m.height / 2));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 120, 116, m.alpha));
        p.drawPath(questionMark(QRectF(m.x, m.y, m.height * 0.62, m.height)));
        p.restore();
    }

    for (const Spot& s : TurquoiseSpots) {
        // The focal point sits up and to the left of the centre by a third of the radius, which
        // gives each spot a highlight. The last stop's zero alpha fades the edge out.
        QRadialGradient g(QPointF(s.x, s.y), s.radius,
                          QPointF(s.x - s.radius / 3, s.y - s.radius / 3));
        g.setColorAt(0, QColor(150, 236, 226, s.alpha));
        g.setColorAt(0.5, QColor(48, 192, 186, s.alpha));
        g.setColorAt(1, QColor(48, 180, 176, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(s.x, s.y), s.radius, s.radius);
    }
}

QImage markShadow(const QPainterPath& mark) {
    QImage shape(Width * Factor, Height * Factor, QImage::Format_Alpha8);
    shape.fill(0);
    {
        QPainter p(&shape);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(Factor, Factor);
        // Shifts the shadow 2.2 by 1.8 units down and to the right of the mark.
        p.translate(2.2, 1.8);
        p.fillPath(mark, QColor(0, 0, 0, 130));
    }
    const QImage alpha = blurred(shape, 4);
    QImage tinted(alpha.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < alpha.height(); ++y) {
        for (int x = 0; x < alpha.width(); ++x) {
            const int a = alpha.constScanLine(y)[x];
            // Premultiplied pixels scale their colour by the alpha: a = 255 gives (50, 46, 10),
            // and a = 128 gives (25, 23, 5) after integer division.
            tinted.setPixel(x, y, qRgba(50 * a / 255, 46 * a / 255, 10 * a / 255, a));
        }
    }
    return tinted;
}

// The big mark: brass above, olive below, with a lit rim, a shaded rim and a gloss spot.
void drawBigMark(QPainter& p) {
    // questionMark scales by the height, 49.5, so the mark is about 30.7 wide, centred across 46
    // from x ≈ 17.7.
    const QPainterPath mark = questionMark(QRectF(10, 2.5, 46, 49.5));
    // Scales the Factor-sized shadow back down to the button and draws it before the metal, so the
    // mark covers it.
    p.drawImage(QRectF(0, 0, Width, Height), markShadow(mark));

    QLinearGradient metal(20, 2, 48, 52);
    metal.setColorAt(0, QColor(236, 210, 112));
    metal.setColorAt(0.35, QColor(196, 164, 62));
    metal.setColorAt(0.7, QColor(140, 124, 40));
    metal.setColorAt(1, QColor(92, 86, 26));
    p.fillPath(mark, metal);

    p.save();
    // Clipping keeps the rim strips and the gloss rectangles inside the mark.
    p.setClipPath(mark);
    // Removing a copy moved up and left leaves a strip along the lower-right edges, shaded dark.
    // The next line moves the copy down and right instead, leaving the upper-left edges, lit pale.
    p.fillPath(mark.subtracted(mark.translated(-1.1, -1.3)), QColor(70, 60, 10, 150));
    p.fillPath(mark.subtracted(mark.translated(1.0, 1.2)), QColor(255, 250, 220, 190));
    QRadialGradient gloss(QPointF(26, 9), 11);
    gloss.setColorAt(0, QColor(255, 255, 240, 210));
    gloss.setColorAt(1, QColor(255, 255, 240, 0));
    p.fillRect(QRectF(10, 0, 40, 24), gloss);
    QRadialGradient dotGloss(QPointF(31, 44), 3.5);
    dotGloss.setColorAt(0, QColor(255, 255, 240, 190));
    dotGloss.setColorAt(1, QColor(255, 255, 240, 0));
    p.fillRect(QRectF(24, 38, 14, 14), dotGloss);
    p.restore();

    // The outline is stroked last, so it lies over the rims and the gloss.
    p.setPen(QPen(QColor(66, 58, 14, 200), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mark);
}

void drawScene(QPainter& p) {
    drawBackground(p);
    drawBigMark(p);
}

// Two-pixel raised frame: light outside top and left, shadow bottom and right.
void frame(QImage& image) {
    // Row 0 is all white, so the top-right corner stays light. In the bottom row only the left
    // pixel is white.
    for (int x = 0; x < Width; ++x) {
        image.setPixel(x, 0, White.rgb());
        image.setPixel(x, Height - 1, (x == 0 ? White : Olive).rgb());
        if (x >= 1 && x < Width - 1) {
            image.setPixel(x, 1, InnerLight.rgb());
            image.setPixel(x, Height - 2, (x == 1 ? InnerLight : InnerShadow).rgb());
        }
    }
    // Starting at 1 and 2 keeps the column writes off the corner pixels the rows set, so the
    // top-right inner corner keeps InnerLight.
    for (int y = 1; y < Height - 1; ++y) {
        image.setPixel(0, y, White.rgb());
        image.setPixel(Width - 1, y, Olive.rgb());
        if (y >= 2 && y < Height - 2) {
            image.setPixel(1, y, InnerLight.rgb());
            image.setPixel(Width - 2, y, InnerShadow.rgb());
        }
    }
}

}  // namespace

SkinPair questionSkin() {
    // The frame is set after supersampling, so its rings are single crisp pixels over the scene.
    QImage hover = supersampled(Width, Height, Factor, drawScene);
    frame(hover);
    const QImage normal = mapped(
        hover, [](int, int) { return true; }, [](int c) { return std::max(0, c - NormalDrop); });
    return {normal, hover};
}

}  // namespace artwork
