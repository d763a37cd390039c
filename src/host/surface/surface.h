#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>
#include <cstdint>
#include <vector>

#include "host/core/colour.h"
#include "host/core/font.h"
#include "host/core/picture.h"

namespace lirawen {

enum class BackStyle { Transparent = 0, Opaque = 1 };

// Flags of the classic edge, focus and state-text drawing the controls rely on.
namespace edge {
constexpr unsigned BDR_RAISEDOUTER = 0x0001;
constexpr unsigned BDR_SUNKENOUTER = 0x0002;
constexpr unsigned BDR_RAISEDINNER = 0x0004;
constexpr unsigned BDR_SUNKENINNER = 0x0008;
constexpr unsigned BDR_OUTER = 0x0003;
constexpr unsigned BDR_INNER = 0x000C;
constexpr unsigned EDGE_RAISED = 0x0005;
constexpr unsigned EDGE_SUNKEN = 0x000A;
constexpr unsigned BF_LEFT = 0x0001;
constexpr unsigned BF_TOP = 0x0002;
constexpr unsigned BF_RIGHT = 0x0004;
constexpr unsigned BF_BOTTOM = 0x0008;
constexpr unsigned BF_RECT = 0x000F;
constexpr unsigned BF_ADJUST = 0x2000;
constexpr unsigned BF_FLAT = 0x4000;
constexpr unsigned BF_MONO = 0x8000;
}  // namespace edge
namespace state_text {
constexpr unsigned DST_PREFIXTEXT = 0x0002;
constexpr unsigned DSS_DISABLED = 0x0020;
constexpr unsigned DSS_RIGHT = 0x8000;
}  // namespace state_text

// One drawing operation as a surface recorded it, in logical pixels, so that a window on a denser
// screen can draw the same face again at its own resolution instead of enlarging the image.
struct SurfaceOp {
    enum class Kind : std::uint8_t {
        Background,  // the whole surface in `color`, then `picture` unscaled at (0, 0)
        Fill,        // `rect` in `color`
        Invert,      // the dots of `rect` where x + y is even, as the focus rectangle inverts them
        Text,        // `text` at `rect`'s top-left in `font`, `color` and state-text `flags`
    };
    Kind kind;
    QRect rect;
    QRgb color = 0;
    unsigned flags = 0;
    PicturePtr picture;
    FontPtr font;
    QString text;
};

// What changed on a surface, for the window that shows it.
enum class SurfaceChange { Image, Shape, Size, Cursor, Enabled, AccessKeys };

class SurfaceObserver {
  public:
    virtual ~SurfaceObserver() = default;
    virtual void surfaceChanged(SurfaceChange change) = 0;
};

// The retained image of one custom control, with the settings its drawing uses. What the image
// holds is what the window shows; nothing is painted anywhere else.
class Surface {
  public:
    Surface();

    void setObserver(SurfaceObserver* observer) { observer_ = observer; }

    // Size in pixels; the host sets it when the control's extent changes. Resizing keeps the
    // settings and clears the image.
    void resize(int width, int height);
    int drawableWidth() const { return width_; }
    int drawableHeight() const { return height_; }

    void setBackColor(OleColor color) { backColor_ = color; }
    OleColor backColor() const { return backColor_; }
    void setForeColor(OleColor color) { foreColor_ = color; }
    OleColor foreColor() const { return foreColor_; }
    void setFont(FontPtr font) { font_ = std::move(font); }
    const FontPtr& font() const { return font_; }
    void setBackStyle(BackStyle style);
    BackStyle backStyle() const { return backStyle_; }
    void setRightToLeft(bool on) { rightToLeft_ = on; }
    bool rightToLeft() const { return rightToLeft_; }
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    void setMousePointer(std::int16_t code);
    std::int16_t mousePointer() const { return mousePointer_; }
    void setMouseIcon(PicturePtr icon);
    const PicturePtr& mouseIcon() const { return mouseIcon_; }
    void setAccessKeys(QString keys);
    const QString& accessKeys() const { return accessKeys_; }

    // The background picture is shown unscaled at (0, 0); setting it repaints the background.
    void setPicture(PicturePtr picture);
    const PicturePtr& picture() const { return picture_; }
    // In transparent mode the shape is the mask picture's pixels that differ from the mask colour.
    void setMaskPicture(PicturePtr picture);
    const PicturePtr& maskPicture() const { return maskPicture_; }
    void setMaskColor(OleColor color);
    OleColor maskColor() const { return maskColor_; }

    // Erases everything drawn: the background colour, then the background picture over it.
    void clear();

    // Caption metrics in whole pixels, in the surface's font, the text measured as given.
    int textWidth(const QString& text) const;
    int textHeight(const QString& text) const;

    // The classic drawing operations, pixel for pixel. Rectangles are (left, top, width,
    // height), so the right and bottom edges are exclusive as in the platform's own rectangles.
    // drawEdge draws `edge` (BDR_* bits) along the sides in `flags` and shrinks `rect` by what
    // it drew when BF_ADJUST is given.
    void drawEdge(QRect& rect, unsigned edge, unsigned flags);
    // A dotted rectangle made by inverting every other pixel: drawing it twice erases it.
    void drawFocusRect(const QRect& rect);
    // Only the glyphs of `text` with its top-left corner at (x, y), in the foreground colour and
    // font; DST_PREFIXTEXT handling of "&" is always on, DSS_DISABLED embosses, DSS_RIGHT
    // right-justifies the glyphs within the text's measured extent.
    void drawStateText(const QString& text, int x, int y, unsigned flags);

    // The face as the operations so far have drawn it. Drawing only records an operation; the
    // pixels are painted when the image is next looked at, so that a control redrawn many times
    // before it is first shown pays for painting once.
    const QImage& image() const;
    // What drew the image, oldest first, since it was last cleared or resized.
    const std::vector<SurfaceOp>& operations() const { return operations_; }
    // True where a pixel is see-through (and so click-through): transparent mode with a mask
    // whose pixel there is in the mask colour, or lies outside the mask picture.
    bool isSeeThrough(int x, int y) const;
    // The visible and mouse-sensitive area; empty when the whole rectangle is.
    QRegion shape() const;

  private:
    void paintBackground();
    bool hasMask() const;
    QRgb maskKey() const;
    // 64-bit so that far-off edges and captions cannot overflow.
    void edgeLine(qint64 x, qint64 y, qint64 width, qint64 height, QRgb color);
    void invertDots(qint64 x, qint64 y, qint64 width, qint64 height);
    void changed(SurfaceChange change);
    void record(SurfaceOp op) { operations_.push_back(std::move(op)); }

    SurfaceObserver* observer_ = nullptr;
    // The painted face and how many of the operations it shows.
    mutable QImage image_;
    mutable std::size_t painted_ = 0;
    int width_ = 0;
    int height_ = 0;
    OleColor backColor_ = 0;
    OleColor foreColor_ = 0;
    FontPtr font_;
    BackStyle backStyle_ = BackStyle::Opaque;
    bool rightToLeft_ = false;
    bool enabled_ = true;
    std::int16_t mousePointer_ = 0;
    PicturePtr mouseIcon_;
    QString accessKeys_;
    PicturePtr picture_;
    PicturePtr maskPicture_;
    OleColor maskColor_ = 0;
    std::vector<SurfaceOp> operations_;
    // The last caption and line measured: a button measures the same caption in the same font at
    // every redraw, and fonts never change.
    mutable FontPtr widthFont_;
    mutable QString widthText_;
    mutable int widthMeasured_ = 0;
    mutable FontPtr heightFont_;
    mutable int heightMeasured_ = 0;
};

}  // namespace lirawen
