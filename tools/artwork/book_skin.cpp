/*
 * Paints the 79 × 49 book button skin. The scene is an open book tilted 9 degrees above its
 * blurred shadow on a light diagonal gradient, painted at four times the size through
 * supersampled. It is drawn in layers: covers, gilt edges, both pages, then the gutter and ribbon.
 * The result gets a one-pixel frame, light on the top and left and shadowed on the bottom and
 * right, to form the hover image. The normal image passes every pixel inside that frame through
 * threeQuarters and leaves the frame as it is.
 */
#include <QLinearGradient>
#include <QPainterPath>
#include <array>

#include "artwork.h"

namespace artwork {

namespace {

constexpr int Width = 79, Height = 49;
// Used both for supersampling the scene and for sizing the shadow mask, so the two line up.
constexpr int Factor = 4;
const QColor FrameLight(255, 255, 255);
const QColor FrameShadow(172, 168, 153);

// The open book in its own upright frame, centred on (0, 0); the scene turns it to a slant.
constexpr double Tilt = -9.0;
const QPointF Centre(39.5, 23.5);
// The cover is 68 by 36, spanning x from -34 to 34. The pages reach ±31.5, so 2.5 units of cover
// show beyond each outer page edge.
const QRectF Cover(-34, -18.5, 68, 36);

// One page of the open book: `side` -1 for the left page, +1 for the right. The top edge rises
// from the outer corner towards the spine and dips into the gutter, as paper lying open does.
QPainterPath page(int side, double lift = 0) {
    const double s = side;
    QPainterPath path;
    // The spine is at x = 0. A positive lift moves the whole page up, and a negative one moves it
    // down.
    path.moveTo(0, -13.5 - lift);
    path.cubicTo(s * 3, -17.5 - lift, s * 20, -17.5 - lift, s * 31.5, -15.5 - lift);
    path.lineTo(s * 31.5, 14.5 - lift);
    path.cubicTo(s * 20, 13.5 - lift, s * 5, 14.0 - lift, 0, 16.0 - lift);
    path.closeSubpath();
    return path;
}

void drawCovers(QPainter& p) {
    QLinearGradient leather(0, Cover.top(), 0, Cover.bottom());
    leather.setColorAt(0, QColor(74, 44, 36));
    leather.setColorAt(0.5, QColor(48, 27, 22));
    leather.setColorAt(1, QColor(28, 15, 12));
    p.setPen(QPen(QColor(18, 10, 8), 0.5));
    p.setBrush(leather);
    p.drawRoundedRect(Cover, 1.6, 1.6);
    p.setPen(QPen(QColor(120, 82, 64, 150), 0.4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(Cover.adjusted(0.6, 0.6, -0.6, -0.6), 1.2, 1.2);
}

// The gilt edges of the page block: layers of gold that show below and beside the top pages.
void drawGiltEdges(QPainter& p) {
    for (int side : {-1, 1}) {
        // Each lift of -0.7 × layer moves a gold copy 2.1, 1.4 and then 0.7 down. The farthest
        // copy is drawn first, and the pages painted later cover all but the lower and outer
        // strips.
        for (int layer = 3; layer >= 1; --layer) {
            QLinearGradient gold(0, -16, 0, 16);
            gold.setColorAt(0, QColor(238, 205, 112));
            gold.setColorAt(0.55, QColor(214, 168, 62));
            gold.setColorAt(1, QColor(150, 104, 30));
            p.setPen(QPen(QColor(128, 88, 26, 160), 0.3));
            p.setBrush(gold);
            p.drawPath(page(side, -0.7 * layer));
        }
    }
}

void drawPage(QPainter& p, int side) {
    const QPainterPath shape = page(side);
    // The gradient runs from the outer edge to the spine, staying light over most of the page and
    // darkening only in the last 7 percent before the spine.
    QLinearGradient paper(side * 31.5, 0, 0, 0);
    paper.setColorAt(0, QColor(246, 239, 218));
    paper.setColorAt(0.72, QColor(250, 245, 228));
    paper.setColorAt(0.93, QColor(226, 214, 186));
    paper.setColorAt(1, QColor(184, 168, 136));
    p.setPen(QPen(QColor(170, 152, 120), 0.3));
    p.setBrush(paper);
    p.drawPath(shape);

    // Faint lines of text in two columns of running text; the lengths vary like real lines.
    static constexpr std::array<double, 11> ends = {1, 1, 0.95, 1, 0.6, 1, 1, 0.98, 1, 0.45, 1};
    p.save();
    // The clip keeps the text lines inside the page's curved outline.
    p.setClipPath(shape);
    p.setPen(QPen(QColor(120, 108, 92, 110), 0.55));
    // Eleven lines are drawn 2.4 apart, from y = -11.5 to 12.5. Each runs inward from 28.5 for a
    // fraction ends[i] of the 24.5 span towards 4.0; on the right page, 0.6 ends at 4 + 24.5 × 0.4
    // = 13.8.
    for (size_t i = 0; i < ends.size(); ++i) {
        const double y = -11.5 + 2.4 * double(i);
        const double outer = side * 28.5, inner = side * 4.0;
        const double end = inner + (outer - inner) * (1 - ends[i]);
        QPainterPath line;
        line.moveTo(outer, y + 0.3);
        // A line's far end rises by 0.9 × (1 − |end| / 31.5), so lines reaching the spine curve up
        // the most. An end at 4 rises by about 0.79.
        line.quadTo((outer + end) / 2, y - 0.2, end, y - 0.9 * (1 - std::abs(end) / 31.5));
        p.drawPath(line);
    }
    p.restore();
}

void drawGutterAndRibbon(QPainter& p) {
    // A five-unit-wide band of shadow, transparent at both sides and darkest over the spine.
    QLinearGradient gutter(-2.5, 0, 2.5, 0);
    gutter.setColorAt(0, QColor(0, 0, 0, 0));
    gutter.setColorAt(0.5, QColor(70, 50, 30, 150));
    gutter.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gutter);
    p.drawRect(QRectF(-2.5, -15, 5, 31));

    QPainterPath ribbon;
    ribbon.moveTo(0.6, -14.2);
    // The ribbon runs from the top of the spine down to y = 24.5, past the cover's bottom edge at
    // 17.5, so it hangs out below the book.
    ribbon.cubicTo(1.6, -4, 0.8, 8, 1.6, 16);
    ribbon.cubicTo(2.4, 20, 4.6, 21, 5.2, 24.5);
    p.setBrush(Qt::NoBrush);
    // Three strokes build the ribbon: a wide dark one, a narrower red one, and a pale highlight
    // shifted 0.3 to the left. The shift stays on the painter, because this is the last thing
    // drawn.
    p.setPen(QPen(QColor(96, 8, 14), 2.1, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(ribbon);
    p.setPen(QPen(QColor(196, 28, 38), 1.3, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(ribbon);
    p.setPen(QPen(QColor(236, 96, 96, 150), 0.4, Qt::SolidLine, Qt::FlatCap));
    p.translate(-0.3, 0);
    p.drawPath(ribbon);
}

QTransform bookPlacement() {
    QTransform t;
    // Translate then rotate: each point is rotated about the origin first and then moved to
    // Centre.
    t.translate(Centre.x(), Centre.y());
    t.rotate(Tilt);
    return t;
}

// The shadow the book casts down and to the right, softened by blurring its outline.
QImage shadow() {
    QImage shape(Width * Factor, Height * Factor, QImage::Format_Alpha8);
    shape.fill(0);
    {
        QPainter p(&shape);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(Factor, Factor);
        // The offset is applied before the book placement, so the shadow's shape falls 1.8 to the
        // right and 2.8 down of the book itself.
        p.translate(1.8, 2.8);
        p.setTransform(bookPlacement(), true);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 150));
        p.drawRoundedRect(Cover.adjusted(-0.5, 0, 0.5, 1.5), 3, 3);
    }
    const QImage alpha = blurred(shape, 5);
    QImage tinted(alpha.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < alpha.height(); ++y) {
        for (int x = 0; x < alpha.width(); ++x) {
            // Each alpha value a gives a premultiplied dark tint. For example, a = 102 gives (12,
            // 11, 9, 102) by integer division, and a = 255 gives (30, 28, 24, 255).
            const int a = alpha.constScanLine(y)[x];
            tinted.setPixel(x, y, qRgba(30 * a / 255, 28 * a / 255, 24 * a / 255, a));
        }
    }
    return tinted;
}

void drawScene(QPainter& p) {
    QLinearGradient ground(0, 0, Width, Height);
    ground.setColorAt(0, QColor(255, 255, 255));
    ground.setColorAt(0.45, QColor(246, 246, 244));
    ground.setColorAt(1, QColor(212, 212, 208));
    p.fillRect(QRectF(0, 0, Width, Height), ground);
    // The shadow image is drawn into the full 79 × 49 rectangle, so its 316 × 196 pixels land in
    // scene units.
    p.drawImage(QRectF(0, 0, Width, Height), shadow());

    // The book's placement is combined with the painter's existing transform instead of replacing
    // it.
    p.setTransform(bookPlacement(), true);
    drawCovers(p);
    drawGiltEdges(p);
    drawPage(p, -1);
    drawPage(p, 1);
    drawGutterAndRibbon(p);
}

// Frame pixels are excluded from the threeQuarters mapping, so the normal skin keeps the same
// frame as hover.
bool inFrame(int x, int y) {
    return x == 0 || y == 0 || x == Width - 1 || y == Height - 1;
}

}  // namespace

SkinPair bookSkin() {
    QImage hover = supersampled(Width, Height, Factor, drawScene);
    // The bottom row is light only at x = 0, so three corners are light and only (78, 48) is
    // shadowed.
    for (int x = 0; x < Width; ++x) {
        hover.setPixel(x, 0, FrameLight.rgb());
        hover.setPixel(x, Height - 1, (x == 0 ? FrameLight : FrameShadow).rgb());
    }
    for (int y = 1; y < Height - 1; ++y) {
        hover.setPixel(0, y, FrameLight.rgb());
        hover.setPixel(Width - 1, y, FrameShadow.rgb());
    }
    const QImage normal = mapped(
        hover, [](int x, int y) { return !inFrame(x, y); }, threeQuarters);
    return {normal, hover};
}

}  // namespace artwork
