#include "host/surface/surface_painting.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

#include "host/text/font_resolver.h"

namespace lirawen {

namespace {

// The rows of an image, found without asking the image again for each: asking may copy it.
class Rows {
  public:
    explicit Rows(QImage& image)
        : bits_(image.bits()),
          stride_(image.bytesPerLine()),
          width_(image.width()),
          height_(image.height()) {}
    QRgb* operator[](qint64 y) const { return reinterpret_cast<QRgb*>(bits_ + y * stride_); }
    int width() const { return width_; }
    int height() const { return height_; }

    // 64-bit so that a caption's runs far off the image cannot overflow.
    void fillSpan(qint64 x, qint64 y, qint64 length, QRgb color) const {
        if (y < 0 || y >= height_) return;
        const qint64 from = std::max<qint64>(x, 0);
        const qint64 to = std::min<qint64>(x + length, width_);
        if (from < to) std::fill((*this)[y] + from, (*this)[y] + to, color);
    }

  private:
    uchar* bits_;
    qsizetype stride_;
    int width_;
    int height_;
};

void paintBackground(QImage& image, const SurfaceOp& op) {
    image.fill(op.color);
    if (!op.picture || !op.picture->hasImage()) return;
    const QImage& picture = op.picture->image();
    // Skins are opaque bitmaps: copying their rows is what drawing them unscaled comes to.
    if (picture.format() == QImage::Format_RGB32) {
        const int rows = std::min(picture.height(), image.height());
        const auto bytes = static_cast<std::size_t>(std::min(picture.width(), image.width())) * 4;
        const Rows out(image);
        for (int y = 0; y < rows; ++y) std::memcpy(out[y], picture.constScanLine(y), bytes);
        return;
    }
    QPainter painter(&image);
    painter.drawImage(0, 0, picture);
}

void fill(QImage& image, const QRect& rect, QRgb color) {
    const QRect r = rect & image.rect();
    const Rows rows(image);
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::fill(rows[y] + r.left(), rows[y] + r.left() + r.width(), color);
}

// The dots of a checkerboard anchored at the image's origin: (x + y) even is inverted.
void invertDots(QImage& image, const QRect& rect) {
    const QRect r = rect & image.rect();
    const Rows rows(image);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        QRgb* line = rows[y];
        for (int x = r.left() + ((r.left() + y) & 1); x <= r.right(); x += 2) line[x] ^= 0x00FFFFFF;
    }
}

void paintText(QImage& image, const SurfaceOp& op) {
    using namespace state_text;
    if (!op.font || op.text.isEmpty()) return;
    const CaptionInk& ink = FontResolver::shared().caption(op.font->desc(), op.text);
    qint64 left = op.rect.x();
    const qint64 top = op.rect.y();
    if (op.flags & DSS_RIGHT) left += ink.width - ink.drawnWidth;
    const Rows rows(image);
    const auto paint = [&](qint64 x, qint64 y, QRgb color) {
        for (const CaptionInk::Run& run : ink.runs)
            rows.fillSpan(x + run.x, y + run.y, run.length, color);
    };
    if (op.flags & DSS_DISABLED) {
        paint(left + 1, top + 1, systemRgb(ColorButtonHighlight));
        paint(left, top, systemRgb(ColorButtonShadow));
    } else {
        paint(left, top, op.color);
    }
}

}  // namespace

void paintOperation(QImage& image, const SurfaceOp& op) {
    switch (op.kind) {
        case SurfaceOp::Kind::Background:
            paintBackground(image, op);
            break;
        case SurfaceOp::Kind::Fill:
            fill(image, op.rect, op.color);
            break;
        case SurfaceOp::Kind::Invert:
            invertDots(image, op.rect);
            break;
        case SurfaceOp::Kind::Text:
            paintText(image, op);
            break;
    }
}

}  // namespace lirawen
