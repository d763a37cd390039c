/*
 * Turns a stored font description into a QFont sized in whole pixels at 96 dots per inch, and
 * measures text with it. Each measurement resolves the font afresh and keeps nothing.
 */
#include "font_resolver.h"

#include <QFontMetrics>
#include <cmath>

#include "units.h"

namespace lirawen {

QFont resolveFont(const FontDesc& desc) {
    QFont font(desc.name);
    // Points become pixels at 96/72. For example, 8 pt gives 10.67, which rounds to 11 px, and 12
    // pt gives exactly 16 px.
    font.setPixelSize(static_cast<int>(std::lround(desc.points() * PixelsPerInch / 72.0)));
    font.setBold(desc.bold());
    font.setItalic(desc.italic);
    font.setUnderline(desc.underline);
    font.setStrikeOut(desc.strikethrough);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

int measureTextWidth(const FontDesc& desc, const QString& text) {
    return QFontMetrics(resolveFont(desc)).horizontalAdvance(text);
}

int measureTextHeight(const FontDesc& desc) { return QFontMetrics(resolveFont(desc)).height(); }

}  // namespace lirawen
