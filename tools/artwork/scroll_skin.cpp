/*
 * Generates the scroll button skins: a right-pointing arrow on a gold disc inside a silver ring on
 * olive, drawn at four times the size, averaged down, then framed. That image is the hover face.
 * The normal face is the same image with the disc's pixels at three quarters brightness. The left
 * pair mirrors both faces of a right pair inside the one-pixel frame.
 */
#include <QLinearGradient>
#include <QRadialGradient>

#include "artwork.h"

namespace artwork {

namespace {

constexpr int Width = 52, Height = 54;
constexpr int Factor = 4;
const QColor Olive(113, 111, 100);
const QColor White(255, 255, 255);

// The disc is 43 pixels across around pixel (26, 26): every pixel whose centre lies within 21.5
// of that pixel's centre. Only these pixels differ between the normal and the hover image.
constexpr int DiscX = 26, DiscY = 26;
// inDisc accepts offsets up to 21 from the centre pixel, since 21² = 441 ≤ 462.25 and 22² = 484 is
// not; the ring reaches out to radius 25.
constexpr double DiscRadius = 21.5, RingRadius = 25.0;
// The centre of pixel (26, 26) in painter coordinates, where pixel centres sit at half-integers.
const QPointF DiscCentre(DiscX + 0.5, DiscY + 0.5);

bool inDisc(int x, int y, int centreX) {
    const int dx = x - centreX, dy = y - DiscY;
    return dx * dx + dy * dy <= DiscRadius * DiscRadius;
}

void drawRing(QPainter& p) {
    QLinearGradient silver(DiscCentre - QPointF(20, 20), DiscCentre + QPointF(20, 20));
    silver.setColorAt(0, QColor(252, 252, 250));
    silver.setColorAt(0.4, QColor(214, 214, 212));
    silver.setColorAt(0.7, QColor(160, 160, 162));
    silver.setColorAt(1, QColor(112, 112, 116));
    p.setPen(QPen(QColor(64, 64, 60), 0.5));
    p.setBrush(silver);
    // Inset by half the 0.5 pen width, so the outline's outer edge lands at radius 25.
    p.drawEllipse(DiscCentre, RingRadius - 0.25, RingRadius - 0.25);
    // A bright bevel along the ring's crest, strongest where the light falls.
    QLinearGradient crest(DiscCentre - QPointF(20, 20), DiscCentre + QPointF(20, 20));
    crest.setColorAt(0, QColor(255, 255, 255, 230));
    crest.setColorAt(0.5, QColor(255, 255, 255, 90));
    crest.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(QPen(QBrush(crest), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(DiscCentre, RingRadius - 1.4, RingRadius - 1.4);
    // The inner lip: shaded where the ring turns from the light.
    QLinearGradient lip(DiscCentre - QPointF(15, 15), DiscCentre + QPointF(15, 15));
    lip.setColorAt(0, QColor(96, 96, 92));
    lip.setColorAt(1, QColor(200, 200, 196));
    p.setPen(QPen(QBrush(lip), 0.7));
    // Just outside the disc, which drawDisc paints at radius 21.8, so the lip shows as a thin edge
    // between disc and ring.
    p.drawEllipse(DiscCentre, DiscRadius + 0.55, DiscRadius + 0.55);
}

void drawDisc(QPainter& p) {
    QRadialGradient gold(DiscCentre, DiscRadius + 0.5, DiscCentre - QPointF(6, 7));
    gold.setColorAt(0, QColor(231, 196, 0));
    gold.setColorAt(0.55, QColor(222, 180, 0));
    gold.setColorAt(0.9, QColor(196, 148, 0));
    gold.setColorAt(1, QColor(168, 118, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawEllipse(DiscCentre, DiscRadius + 0.3, DiscRadius + 0.3);
}

void drawArrow(QPainter& p) {
    const double cx = DiscCentre.x() + 2, cy = DiscCentre.y();
    const QPolygonF arrow(
        {QPointF(cx - 8.5, cy - 10.5), QPointF(cx + 10, cy), QPointF(cx - 8.5, cy + 10.5)});
    p.setPen(QPen(QColor(130, 96, 0, 120), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // A translucent copy shifted down and right, drawn before the arrow, reads as its shadow.
    p.drawPolygon(arrow.translated(0.8, 1.0));
    QLinearGradient steel(0, cy - 10.5, 0, cy + 10.5);
    steel.setColorAt(0, QColor(146, 166, 198));
    steel.setColorAt(0.5, QColor(104, 124, 160));
    steel.setColorAt(1, QColor(70, 86, 122));
    p.setPen(QPen(QColor(44, 54, 82), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(steel);
    p.drawPolygon(arrow);
    p.setPen(QPen(QColor(206, 220, 240, 200), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx - 7.4, cy - 8.0), QPointF(cx - 7.4, cy + 7.5));
    p.drawLine(QPointF(cx - 7.0, cy - 8.6), QPointF(cx + 7.2, cy - 0.6));
}

void drawScene(QPainter& p) {
    p.fillRect(QRectF(0, 0, Width, Height), Olive);
    drawRing(p);
    // Order matters: the disc covers the ring's inner part and the arrow sits on the disc.
    drawDisc(p);
    drawArrow(p);
}

// The outer frame: top row and right column white, their far ends olive grey.
void frame(QImage& image) {
    image.setPixel(0, 0, Olive.rgb());
    for (int x = 1; x < Width; ++x) image.setPixel(x, 0, White.rgb());
    for (int y = 1; y < Height - 1; ++y) image.setPixel(Width - 1, y, White.rgb());
    image.setPixel(Width - 1, Height - 1, Olive.rgb());
    for (int y = 1; y < Height; ++y) image.setPixel(0, y, Olive.rgb());
    for (int x = 0; x < Width - 1; ++x) image.setPixel(x, Height - 1, Olive.rgb());
}

QImage darkenDisc(const QImage& hover, int centreX) {
    return mapped(
        hover, [centreX](int x, int y) { return inDisc(x, y, centreX); }, threeQuarters);
}

}  // namespace

SkinPair scrollRightSkin() {
    QImage hover = supersampled(Width, Height, Factor, drawScene);
    frame(hover);
    // Gold 231 in the hover face becomes 231 * 3 / 4 = 173 in the normal one; pixels outside the
    // disc, frame included, stay equal.
    return {darkenDisc(hover, DiscX), hover};
}

SkinPair scrollLeftSkin(const SkinPair& right) {
    auto mirror = [](const QImage& source) {
        // Pixels are read from source, not from out, so no read sees a pixel already overwritten;
        // both images must be Width by Height.
        QImage out = source.copy();
        for (int y = 1; y < Height - 1; ++y) {
            // Only the interior is mirrored, so the frame keeps its white top and right edges.
            // Column x takes column 51 - x, which moves the disc centre to 25.
            for (int x = 1; x < Width - 1; ++x) out.setPixel(x, y, source.pixel(Width - 1 - x, y));
        }
        return out;
    };
    return {mirror(right.normal), mirror(right.hover)};
}

}  // namespace artwork
