#include "host/surface/device_text.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <optional>
#include <vector>

#include "host/core/colour.h"
#include "host/core/device_pixels.h"
#include "host/surface/surface.h"
#include "host/text/font_resolver.h"
#include "host/text/prefix_text.h"

namespace lirawen {

namespace {

struct Glyph {
    QChar glyph;
    int x;
    int advance;
    bool underlined;
};

// The glyphs as the prefix-text drawing places them, in logical pixels from the text's left:
// "&" underlines the next character, "&&" is one ampersand, a final "&" draws nothing.
std::vector<Glyph> placeGlyphs(const FontDesc& desc, const QString& text) {
    FontResolver& fonts = FontResolver::shared();
    std::vector<Glyph> placed;
    int x = 0;
    forEachDrawnChar(text, [&](QChar c, bool underlined) {
        const int advance = fonts.captionWidth(desc, QString(c));
        placed.push_back({fonts.glyphChar(desc, c), x, advance, underlined});
        x += advance;
    });
    return placed;
}

// The face's own design for the device size: an outline face at the scaled size, or a bitmap
// face's strike whose line height is the scaled one. Nothing at one to one, where the logical
// glyphs are that design, and nothing when only they can be enlarged, as a bitmap face at a
// whole scale always is: its logical design in whole blocks is truer than a neighbouring strike
// of another height.
std::optional<QRawFont> deviceFace(const FontDesc& desc, qreal scale) {
    if (scale == 1.0) return std::nullopt;
    const QFont face = FontResolver::shared().face(desc);
    QRawFont raw = QRawFont::fromFont(face);
    if (!raw.isValid()) return std::nullopt;
    if (QFontDatabase::isScalable(face.family())) {
        raw.setPixelSize(face.pixelSize() * scale);
        return raw;
    }
    if (isWholeScale(scale)) return std::nullopt;
    const int height = qRound(FontResolver::shared().lineHeight(desc) * scale);
    raw.setPixelSize(height);
    if (qRound(raw.ascent() + raw.descent()) != height) return std::nullopt;
    return raw;
}

class DeviceCaption {
  public:
    // `ink` is the caption's: blocks are painted from it, and only where no face is found, so
    // that no other caption has been put together since.
    DeviceCaption(QImage& device, qreal scale, const FontDesc& desc, const QString& text,
                  const CaptionInk& ink)
        : device_(device), scale_(scale), desc_(desc), ink_(ink), face_(deviceFace(desc, scale)) {
        if (face_) glyphs_ = placeGlyphs(desc, text);
    }

    void paint(qint64 left, qint64 top, QRgb color) {
        if (face_)
            paintGlyphs(left, top, color);
        else
            paintBlocks(left, top, color);
    }

  private:
    // Every logical ink pixel as its device block.
    void paintBlocks(qint64 left, qint64 top, QRgb color) {
        const DevicePixels pixels(device_, scale_);
        for (const CaptionInk::Run& run : ink_.runs)
            pixels.fillRun(left + run.x, top + run.y, run.length, color);
    }

    void paintGlyphs(qint64 left, qint64 top, QRgb color) {
        QString chars;
        QList<QPointF> positions;
        const qreal baseline = devicePixel(top, scale_) + std::round(face_->ascent());
        for (const Glyph& g : glyphs_) {
            chars += g.glyph;
            positions.append(QPointF(devicePixel(left + g.x, scale_), baseline));
        }
        const QList<quint32> indexes = face_->glyphIndexesForString(chars);
        if (indexes.size() != positions.size()) return;
        QGlyphRun run;
        run.setRawFont(*face_);
        run.setGlyphIndexes(indexes);
        run.setPositions(positions);

        // A logical pixel of emboldening and underline, in whole device pixels.
        const int stroke = std::max(1, static_cast<int>(scale_));
        QPainter painter(&device_);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setPen(QColor::fromRgb(color));
        painter.drawGlyphRun(QPointF(0, 0), run);
        if (desc_.bold()) painter.drawGlyphRun(QPointF(stroke, 0), run);
        for (const Glyph& g : glyphs_) {
            if (!g.underlined) continue;
            const int x0 = devicePixel(left + g.x, scale_);
            const int x1 = devicePixel(left + g.x + g.advance, scale_);
            painter.fillRect(QRect(x0, static_cast<int>(baseline) + stroke, x1 - x0, stroke),
                             QColor::fromRgb(color));
        }
    }

    QImage& device_;
    qreal scale_;
    const FontDesc& desc_;
    const CaptionInk& ink_;
    std::optional<QRawFont> face_;
    std::vector<Glyph> glyphs_;
};

}  // namespace

void drawDeviceText(QImage& device, qreal scale, const FontDesc& font, const QString& text, int x,
                    int y, unsigned flags, QRgb color) {
    using namespace state_text;
    if (text.isEmpty()) return;
    const CaptionInk& ink = FontResolver::shared().caption(font, text);
    qint64 left = x;
    if (flags & DSS_RIGHT) left += ink.width - ink.drawnWidth;
    DeviceCaption caption(device, scale, font, text, ink);
    if (flags & DSS_DISABLED) {
        caption.paint(left + 1, qint64{y} + 1, systemRgb(ColorButtonHighlight));
        caption.paint(left, y, systemRgb(ColorButtonShadow));
    } else {
        caption.paint(left, y, color);
    }
}

}  // namespace lirawen
