#include <QLinearGradient>
#include <QRadialGradient>
#include <array>

#include "artwork.h"

namespace artwork {

namespace {

constexpr int Size = 32;

// The picture inside the video frame: an evening sky over brown hills with a red sun.
QImage videoPicture(int width, int height) {
    return supersampled(width, height, 4, [&](QPainter& p) {
        QLinearGradient sky(0, 0, 0, height);
        sky.setColorAt(0, QColor(252, 184, 72));
        sky.setColorAt(0.6, QColor(236, 120, 40));
        sky.setColorAt(1, QColor(200, 80, 32));
        p.fillRect(QRectF(0, 0, width, height), sky);
        QRadialGradient sun(QPointF(width * 0.62, height * 0.5), 3.2);
        sun.setColorAt(0, QColor(232, 40, 24));
        sun.setColorAt(0.8, QColor(210, 36, 24));
        sun.setColorAt(1, QColor(210, 36, 24, 0));
        p.fillRect(QRectF(0, 0, width, height), sun);
        QPainterPath hills;
        hills.moveTo(0, height * 0.62);
        hills.cubicTo(width * 0.3, height * 0.45, width * 0.5, height * 0.8, width, height * 0.66);
        hills.lineTo(width, height);
        hills.lineTo(0, height);
        hills.closeSubpath();
        QLinearGradient earth(0, height * 0.5, 0, height);
        earth.setColorAt(0, QColor(140, 78, 34));
        earth.setColorAt(1, QColor(74, 36, 18));
        p.fillPath(hills, earth);
    });
}

// Corners cut away: three rounded-off corners and a folded top-right corner.
constexpr std::array<QPoint, 9> Transparent = {
    {{0, 0}, {0, 31}, {31, 31}, {29, 0}, {30, 0}, {31, 0}, {30, 1}, {31, 1}, {31, 2}}};
constexpr std::array<QPoint, 4> FoldEdge = {{{28, 0}, {29, 1}, {30, 2}, {31, 3}}};
constexpr std::array<QPoint, 6> FoldFlap = {{{28, 1}, {28, 2}, {29, 2}, {28, 3}, {29, 3}, {30, 3}}};

struct TextLine {
    int y, length;
};
constexpr std::array<TextLine, 8> TextLines = {
    {{14, 8}, {16, 7}, {18, 8}, {20, 5}, {22, 8}, {24, 6}, {26, 8}, {28, 4}}};

QImage page() {
    QImage image(Size, Size, QImage::Format_ARGB32);
    image.fill(qRgb(255, 255, 255));
    QPainter p(&image);
    const auto rect = [&](int x, int y, int w, int h, QColor c) { p.fillRect(x, y, w, h, c); };
    rect(0, 1, 1, 30, QColor(150, 150, 150));
    rect(31, 1, 1, 30, QColor(150, 150, 150));
    // The site's banner with its name in light letters, then two grey menu bars.
    rect(1, 2, 30, 5, QColor(0, 96, 192));
    rect(1, 2, 30, 1, QColor(40, 128, 216));
    rect(1, 6, 30, 1, QColor(0, 72, 150));
    rect(3, 4, 11, 1, QColor(216, 232, 250));
    rect(2, 8, 28, 2, QColor(200, 200, 200));
    rect(2, 9, 28, 1, QColor(168, 168, 168));
    for (int x : {6, 12, 18, 24}) rect(x, 8, 1, 2, QColor(232, 232, 232));
    rect(2, 11, 28, 1, QColor(184, 184, 184));
    // The video: a black frame around the picture; beside it, pale columns of text.
    rect(2, 13, 18, 16, QColor(0, 0, 0));
    p.drawImage(3, 14, videoPicture(16, 13));
    rect(3, 27, 16, 1, QColor(64, 64, 64));
    rect(4, 27, 5, 1, QColor(208, 208, 208));
    for (const TextLine& line : TextLines) rect(21, line.y, line.length, 1, QColor(204, 208, 222));
    p.end();
    for (QPoint at : FoldEdge) image.setPixel(at, qRgb(128, 128, 128));
    for (QPoint at : FoldFlap) image.setPixel(at, qRgb(222, 222, 222));
    for (QPoint at : Transparent) image.setPixel(at, qRgba(0, 0, 0, 0));
    return image;
}

// The palette holds exactly the colours the page uses, in the order they first appear.
QList<QRgb> paletteOf(const QImage& image) {
    QList<QRgb> palette;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qAlpha(c) < 128) continue;
            const QRgb opaque = qRgb(qRed(c), qGreen(c), qBlue(c));
            if (!palette.contains(opaque)) palette.append(opaque);
        }
    }
    return palette;
}

}  // namespace

IconImage mainIcon() {
    const QImage image = page();
    return {image, paletteOf(image), 8};
}

}  // namespace artwork
