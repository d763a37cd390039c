// How long one redraw takes: a skinned chapter button and a standard-look button, each driven
// through the Value setter, which repaints in the value given.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>

#include "controls/buttonex/button_ex.h"
#include "controls/buttonex/button_ex_defaults.h"
#include "host/forms/control_instance.h"

namespace {

using namespace lirawen;

// A button as the program makes it, before any window shows it: its instance keeps the surface
// and forgets everything else the button tells it. It starts with the new-control values.
ButtonEx& newButton(ControlInstance& instance) {
    instance.build([](ControlSite& site) { return std::make_unique<ButtonEx>(site); },
                   PropertyBag(), 1200, 360);
    auto& button = static_cast<ButtonEx&>(*instance.control());
    button.initProperties();
    return button;
}

const FontPtr AmbientFont = makeFont({QStringLiteral("MS Sans Serif"), 82500, 400, 0});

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
    ButtonState look = ButtonState::Up;
    for (auto _ : state) {
        look = look == ButtonState::Up ? ButtonState::Over : ButtonState::Up;
        button.setValue(static_cast<std::int32_t>(look));
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}

void BM_RedrawSkinnedChapterButton(benchmark::State& state) {
    ControlInstance site(AmbientFont);
    ButtonEx& button = newButton(site);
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
    ControlInstance site(AmbientFont);
    ButtonEx& button = newButton(site);
    button.setAppearance(buttonex::Appearance3D);
    redrawLoop(state, button, site.surface());
}
BENCHMARK(BM_RedrawStandardButton);

}  // namespace
