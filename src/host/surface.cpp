/*
 * Keeps a width-by-height RGB32 image that is filled with the back colour and overlaid with the
 * picture on every repaint. Each setter stores its value and reports a SurfaceChange of the kind
 * it affects to the observer, if one is set. When the back style is transparent and a mask picture
 * has an image, mask pixels matching the mask colour are see-through, and shape() builds the solid
 * region row by row. Text is measured with the current font, or as zero without one.
 */
#include "surface.h"

#include <QPainter>
#include <cstring>

#include "font_resolver.h"

namespace lirawen {

// The image starts null, so paintBackground does nothing until a resize gives it a size.
Surface::Surface() : image_(0, 0, QImage::Format_RGB32) {}

// With no observer set, change notices are dropped.
void Surface::changed(SurfaceChange change) {
    if (observer_) observer_->surfaceChanged(change);
}

void Surface::resize(int width, int height) {
    // Negative sizes become 0, and an unchanged size returns with no repaint or notice.
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    // A new QImage's pixels are undefined, so the repaint after it is required.
    image_ = QImage(width, height, QImage::Format_RGB32);
    paintBackground();
    changed(SurfaceChange::Size);
    // Shape is reported too, because shape() covers the whole width and height.
    changed(SurfaceChange::Shape);
}

void Surface::paintBackground() {
    if (image_.isNull()) return;
    const QRgb back = resolveColor(backColor_).rgb();
    operations_.clear();
    record({SurfaceOp::Kind::Background, QRect(), back, 0, picture_, {}, {}});
    image_.fill(back);
    if (!picture_ || !picture_->hasImage()) return;
    const QImage& picture = picture_->image();
    // Skins are opaque bitmaps: copying their rows is what drawing them unscaled comes to.
    if (picture.format() == QImage::Format_RGB32) {
        const int rows = std::min(picture.height(), height_);
        const auto bytes = static_cast<std::size_t>(std::min(picture.width(), width_)) * 4;
        for (int y = 0; y < rows; ++y)
            std::memcpy(image_.scanLine(y), picture.constScanLine(y), bytes);
        return;
    }
    // Other formats are drawn at the origin by QPainter, clipped to the image and blended over the
    // fill.
    QPainter painter(&image_);
    painter.drawImage(0, 0, picture);
}

void Surface::clear() {
    paintBackground();
    changed(SurfaceChange::Image);
}

// This always repaints, even when the same picture is set again.
void Surface::setPicture(PicturePtr picture) {
    picture_ = std::move(picture);
    clear();
}

void Surface::setBackStyle(BackStyle style) {
    // Unlike the other setters, this one gives no notice when the style is unchanged.
    if (backStyle_ == style) return;
    backStyle_ = style;
    changed(SurfaceChange::Shape);
}

void Surface::setMaskPicture(PicturePtr picture) {
    maskPicture_ = std::move(picture);
    changed(SurfaceChange::Shape);
}

void Surface::setMaskColor(OleColor color) {
    maskColor_ = color;
    changed(SurfaceChange::Shape);
}

void Surface::setEnabled(bool on) {
    enabled_ = on;
    changed(SurfaceChange::Enabled);
}

void Surface::setMousePointer(std::int16_t code) {
    mousePointer_ = code;
    changed(SurfaceChange::Cursor);
}

void Surface::setMouseIcon(PicturePtr icon) {
    mouseIcon_ = std::move(icon);
    changed(SurfaceChange::Cursor);
}

void Surface::setAccessKeys(QString keys) {
    accessKeys_ = std::move(keys);
    changed(SurfaceChange::AccessKeys);
}

int Surface::textWidth(const QString& text) const {
    return font_ ? measureTextWidth(font_->desc(), text) : 0;
}

// One line of the font, whatever the text: the classic extent of a single-line caption.
int Surface::textHeight(const QString&) const {
    return font_ ? measureTextHeight(font_->desc()) : 0;
}

bool Surface::hasMask() const {
    return backStyle_ == BackStyle::Transparent && maskPicture_ && maskPicture_->hasImage();
}

QRgb Surface::maskKey() const {
    // Alpha is dropped so that only RGB is compared against mask pixels.
    return resolveColor(maskColor_).rgb() & 0xFFFFFF;
}

bool Surface::isSeeThrough(int x, int y) const {
    if (!hasMask()) return false;
    const QImage& mask = maskPicture_->image();
    // A point outside the mask picture counts as see-through.
    if (!mask.valid(x, y)) return true;
    return (mask.pixel(x, y) & 0xFFFFFF) == maskKey();
}

QRegion Surface::shape() const {
    const QRect whole(0, 0, width_, height_);
    if (!hasMask()) return QRegion(whole);
    const QImage& mask = maskPicture_->image();
    const QRgb key = maskKey();
    // Rows of 32-bit colours are read as they lie; other formats pixel by pixel, as QImage
    // gives their colours.
    const bool direct =
        mask.format() == QImage::Format_RGB32 || mask.format() == QImage::Format_ARGB32;
    // Pixels beyond the mask picture's size are left out of the region.
    const int rows = std::min(height_, mask.height());
    const int columns = std::min(width_, mask.width());
    QRegion region;
    for (int y = 0; y < rows; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        int runStart = -1;
        // Running x up to columns acts as a sentinel that closes a run at the row's end. For
        // example, a row key, red, red, key adds QRect(1, y, 2, 1).
        for (int x = 0; x <= columns; ++x) {
            const bool solid =
                x < columns && ((direct ? line[x] : mask.pixel(x, y)) & 0xFFFFFF) != key;
            if (solid && runStart < 0) runStart = x;
            if (!solid && runStart >= 0) {
                region += QRect(runStart, y, x - runStart, 1);
                runStart = -1;
            }
        }
    }
    return region;
}

}  // namespace lirawen
