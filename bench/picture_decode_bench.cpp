// Decoding the pictures of the main window's stored layout: its icon and the distinct skins and
// cursor its buttons carry, each file as the layout holds it.
#include <benchmark/benchmark.h>

#include <set>

#include "host/core/picture.h"
#include "shell/form1_layout.h"

namespace {

using namespace lirawen;

std::vector<QByteArray> layoutPictureFiles() {
    const FormLayout layout = *form1Layout().value;
    std::set<const Picture*> seen{layout.icon.get()};
    std::vector<QByteArray> files{layout.icon->file()};
    for (const Placement& placement : layout.placements) {
        if (!placement.store) continue;
        for (const auto& [key, value] : placement.store->entries()) {
            const auto* picture = std::get_if<PicturePtr>(&value);
            if (picture && *picture && seen.insert(picture->get()).second)
                files.push_back((*picture)->file());
        }
    }
    return files;
}

void BM_DecodeLayoutPictures(benchmark::State& state) {
    const std::vector<QByteArray> files = layoutPictureFiles();
    for (auto _ : state) {
        for (const QByteArray& file : files) benchmark::DoNotOptimize(Picture::fromFile(file));
    }
    state.counters["pictures"] = double(files.size());
}
BENCHMARK(BM_DecodeLayoutPictures)->Unit(benchmark::kMicrosecond);

}  // namespace
