#pragma once

#include <QSize>
#include <set>
#include <utility>

#include "controls/buttonex/button_ex.h"
#include "host/text/font_resolver.h"
#include "support/pixel_map.h"
#include "support/scripted_site.h"

namespace lirawen::testing {

constexpr OleColor Back = rgb(0x10, 0x20, 0x30);
constexpr OleColor Fore = rgb(0xFF, 0x00, 0x00);
constexpr OleColor Highlight = rgb(0x00, 0xFF, 0x00);

// A placed button at rest with no caption, on a face of its own colours, in a live window.
struct PaintedButton {
    ScriptedSite site;
    ButtonEx button{site};

    explicit PaintedButton(QSize size = {36, 22}) {
        site.attach(&button);
        button.initialize();
        button.initProperties();
        button.setCaption(QString());
        button.setBackColor(Back);
        button.setForeColor(Fore);
        button.setHighlightColor(Highlight);
        site.setWidthTwips(size.width() * TwipsPerPixel);
        site.setHeightTwips(size.height() * TwipsPerPixel);
        site.clearLogs();
    }

    const Surface& surface() const { return site.surface_; }
    QRgb pixel(int x, int y) const { return surface().image().pixel(x, y) | 0xFF000000; }

    void showFocus() {
        site.displayAsDefault = true;
        button.ambientChanged(QStringLiteral("DisplayAsDefault"));
    }
    // A plain push button's look ignores Value, and the Value setter repaints in the value
    // given: the way to ask for any state.
    void paint(ButtonState state) { button.setValue(static_cast<std::int32_t>(state)); }
};

using PixelSet = std::set<std::pair<int, int>>;

inline PixelSet pixelsIn(const QImage& image, OleColor color) {
    PixelSet found;
    const QRgb wanted = resolveRgb(color) | 0xFF000000;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xFF000000) == wanted) found.insert({x, y});
    return found;
}

// Where a caption's ink lands with its top-left corner at (x, y), as far as the image reaches.
inline PixelSet captionPixels(const FontDesc& desc, const QString& caption, int x, int y,
                              QSize within) {
    PixelSet found;
    for (const auto& run : FontResolver::shared().caption(desc, caption).runs)
        for (int px = x + run.x; px < x + run.x + run.length; ++px)
            if (QRect(QPoint(0, 0), within).contains(px, y + run.y)) found.insert({px, y + run.y});
    return found;
}

}  // namespace lirawen::testing
