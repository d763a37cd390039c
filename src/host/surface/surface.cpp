/*
 * Holds a control's face as a list of recorded drawing operations plus an image painted from them
 * on demand, together with the settings its drawing and window use. Each setter stores its value
 * and tells the observer which kind of change happened. image() paints only the operations added
 * since it last painted; resizing or clearing replaces the list with a single background
 * operation. The mask picture and mask colour give the see-through test and the shape, but only in
 * transparent mode.
 */
#include "host/surface/surface.h"

#include "host/surface/surface_painting.h"
#include "host/text/font_resolver.h"

namespace lirawen {

// The image starts empty; image() reallocates it whenever its size differs from width_ and
// height_.
Surface::Surface() : image_(0, 0, QImage::Format_RGB32) {}

void Surface::changed(SurfaceChange change) {
    if (observer_) observer_->surfaceChanged(change);
}

void Surface::resize(int width, int height) {
    // Negative sizes become zero; an unchanged size returns without clearing or notifying.
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    paintBackground();
    changed(SurfaceChange::Size);
    changed(SurfaceChange::Shape);
}

// Everything drawn before lies under the new background, so it is forgotten. A button lays its
// background several times before it draws on it; laying the same one again changes nothing.
void Surface::paintBackground() {
    const QRgb back = resolveRgb(backColor_);
    // When the only operation is this same background, painted_ is kept, so image() has nothing to
    // repaint.
    if (operations_.size() == 1 && operations_[0].kind == SurfaceOp::Kind::Background &&
        operations_[0].color == back && operations_[0].picture == picture_)
        return;
    operations_.clear();
    // A new background hides everything, so replay starts again from operation zero.
    painted_ = 0;
    record({SurfaceOp::Kind::Background, QRect(), back, 0, picture_, {}, {}});
}

const QImage& Surface::image() const {
    if (image_.width() != width_ || image_.height() != height_) {
        image_ = QImage(width_, height_, QImage::Format_RGB32);
        // A fresh image holds no pixels yet, so every recorded operation must be painted again.
        painted_ = 0;
    }
    // A zero width or height gives a null image; painted_ stays put until the surface has an area.
    if (image_.isNull()) return image_;
    for (; painted_ < operations_.size(); ++painted_)
        paintOperation(image_, operations_[painted_], 1.0);
    return image_;
}

void Surface::clear() {
    paintBackground();
    changed(SurfaceChange::Image);
}

void Surface::setPicture(PicturePtr picture) {
    picture_ = std::move(picture);
    clear();
}

void Surface::setBackStyle(BackStyle style) {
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
    if (!font_) return 0;
    // Only the last font and text are kept: measuring two captions in turn measures both again
    // each time.
    if (font_ != widthFont_ || text != widthText_) {
        widthFont_ = font_;
        widthText_ = text;
        widthMeasured_ = FontResolver::shared().captionWidth(font_->desc(), text);
    }
    return widthMeasured_;
}

// One line of the font, whatever the text: the classic extent of a single-line caption.
int Surface::textHeight(const QString&) const {
    if (!font_) return 0;
    if (font_ != heightFont_) {
        heightFont_ = font_;
        heightMeasured_ = FontResolver::shared().lineHeight(font_->desc());
    }
    return heightMeasured_;
}

bool Surface::hasMask() const {
    return backStyle_ == BackStyle::Transparent && maskPicture_ && maskPicture_->hasImage();
}

QRgb Surface::maskKey() const {
    // The alpha byte is dropped so that mask pixels match by colour alone.
    return resolveRgb(maskColor_) & 0xFFFFFF;
}

bool Surface::isSeeThrough(int x, int y) const {
    if (!hasMask()) return false;
    const QImage& mask = maskPicture_->image();
    // A point beyond the mask picture counts as see-through: with a 10 by 10 mask, (12, 3) is
    // see-through.
    if (!mask.valid(x, y)) return true;
    return (mask.pixel(x, y) & 0xFFFFFF) == maskKey();
}

QRegion Surface::shape() const {
    const QRect whole(0, 0, width_, height_);
    if (!hasMask()) return QRegion(whole);
    const QImage& mask = maskPicture_->image();
    const QRegion& solid = maskPicture_->solidRegion(maskKey());
    // Clipping to the surface is skipped when the mask picture fits inside it.
    if (mask.width() <= width_ && mask.height() <= height_) return solid;
    return solid & whole;
}

}  // namespace lirawen
