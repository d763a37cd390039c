// Building the toolbar's window from its stored layout: the frames, the panels and the 185
// buttons, each running Initialize and reading its stored values through its setters. The
// window is never shown; start-up adds the platform and the first paint to this.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "controls/buttonex/button_ex.h"
#include "host/qt/form_window.h"
#include "shell/form1_layout.h"

namespace {

using namespace lirawen;

class NoHandlers final : public FormEvents {
  public:
    void load() override {}
    void controlEvent(const QString&, const QString&, std::span<const EventArg>) override {}
};

void BM_BuildForm1FromStoredLayout(benchmark::State& state) {
    const FormLayout layout = form1Layout();
    const ControlFactories factories{
        {QStringLiteral("ButtonEx"),
         [](ControlSite& site) { return std::make_unique<ButtonEx>(site); }},
    };
    NoHandlers handlers;
    for (auto _ : state) {
        FormWindow window(layout, factories, handlers);
        benchmark::DoNotOptimize(&window);
    }
}
BENCHMARK(BM_BuildForm1FromStoredLayout)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
