// How long the main window takes to build from its stored layout: reading the layout in place,
// creating the 185 buttons and running their ReadProperties, with the widgets that host them.
#include <benchmark/benchmark.h>

#include "controls/buttonex/button_ex.h"
#include "host/widgets/form_window.h"
#include "shell/form1_layout.h"

namespace {

using namespace lirawen;

struct NoEvents final : FormEvents {
    void load() override {}
    void controlEvent(const QString&, const QString&, std::span<const EventArg>) override {}
};

const ControlFactories Factories{
    {QStringLiteral("ButtonEx"),
     [](ControlSite& site) { return std::make_unique<ButtonEx>(site); }},
};

void BM_ReadForm1Layout(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(form1Layout());
}
BENCHMARK(BM_ReadForm1Layout)->Unit(benchmark::kMillisecond);

void BM_BuildForm1(benchmark::State& state) {
    NoEvents events;
    for (auto _ : state) {
        FormWindow window(*form1Layout().value, Factories, events);
        benchmark::DoNotOptimize(&window);
    }
}
BENCHMARK(BM_BuildForm1)->Unit(benchmark::kMillisecond);

}  // namespace
