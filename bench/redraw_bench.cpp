// How long one Redraw takes: a skinned chapter button and a standard-look button, each driven
// through the Value setter, which repaints in the value given.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>

#include "controls/buttonex/button_ex.h"
#include "host/units.h"

namespace {

using namespace lirawen;

// A host that keeps the surface and forgets everything else the button tells it.
class QuietSite final : public ControlSite {
  public:
    void attach(Control* control) { control_ = control; }
    Surface& surface() override { return surface_; }
    void setWidthTwips(double width) override {
        setExtent(pixelsFromTwips(width), surface_.drawableHeight());
    }
    void setHeightTwips(double height) override {
        setExtent(surface_.drawableWidth(), pixelsFromTwips(height));
    }
    void setTimerInterval(int) override {}
    void setTimerEnabled(bool) override {}
    bool timerEnabled() const override { return false; }
    bool ambientUserMode() const override { return true; }
    bool ambientDisplayAsDefault() const override { return false; }
    FontPtr ambientFont() const override { return font_; }
    double twipsPerPixelX() const override { return TwipsPerPixel; }
    double twipsPerPixelY() const override { return TwipsPerPixel; }
    QPoint cursorPosition() const override { return {}; }
    void propertyChanged(const QString&) override {}
    void raiseEvent(const QString&, std::span<const EventArg>) override {}

  private:
    void setExtent(int width, int height) {
        if (width == surface_.drawableWidth() && height == surface_.drawableHeight()) return;
        surface_.resize(width, height);
        if (control_) control_->resize();
    }

    Surface surface_;
    Control* control_ = nullptr;
    FontPtr font_ = makeFont({QStringLiteral("MS Sans Serif"), 82500, 400, 0});
};

PicturePtr skin(QRgb fill) {
    QImage image(36, 22, QImage::Format_RGB32);
    image.fill(fill);
    image.setPixel(0, 0, qRgb(0, 0, 255));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return Picture::fromFile(buffer.data());
}

// Alternates two states so that every call repaints from scratch; the image is then looked at,
// as the window does when it shows the new look, so that the pixels are painted too.
void redrawLoop(benchmark::State& state, ButtonEx& button, const Surface& surface) {
    std::int32_t look = Up;
    for (auto _ : state) {
        look = look == Up ? Over : Up;
        button.setValue(look);
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}

void BM_RedrawSkinnedChapterButton(benchmark::State& state) {
    QuietSite site;
    ButtonEx button(site);
    site.attach(&button);
    button.initialize();
    button.initProperties();
    button.setCaption(QStringLiteral("150"));
    button.setForeColor(rgb(0, 255, 255));
    button.setHighlightColor(systemColor(ColorWindowText));
    button.setFont(makeFont({QStringLiteral("MS Sans Serif"), 82500, 700, 0}));
    button.setSkinDown(skin(qRgb(30, 30, 90)));
    button.setSkinOver(skin(qRgb(60, 60, 160)));
    button.setSkinUp(skin(qRgb(40, 40, 120)));
    redrawLoop(state, button, site.surface());
}
BENCHMARK(BM_RedrawSkinnedChapterButton);

void BM_RedrawStandardButton(benchmark::State& state) {
    QuietSite site;
    ButtonEx button(site);
    site.attach(&button);
    button.initialize();
    button.initProperties();
    button.setAppearance(1);
    redrawLoop(state, button, site.surface());
}
BENCHMARK(BM_RedrawStandardButton);

}  // namespace
