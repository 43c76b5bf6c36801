// A headless frame of the gallery screen the game shows today (118 nodes: images, texts with
// outlines, buttons, layout groups under one scaled canvas), as `quindle --headless` runs it:
// the sprite catalogue's native sizes and the text measurer installed, no renderer.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/Layout.h"
#include "engine/anim/RegisterAnimationComponents.h"
#include "engine/render/RenderServices.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/UiSystem.h"

namespace {

void BM_GalleryHeadlessFrame(benchmark::State& state) {
    engine::EngineOptions options;
    options.openPreferences = false;
    options.dataDir = std::filesystem::temp_directory_path() / "quindle-bench";
    engine::Engine e(options);
    engine::RegisterUiComponents();
    engine::RegisterAnimationComponents();
    engine::RenderServices::Install();
    engine::UiSystem::Install();
    if (!engine::Layout::Instantiate("Prefabs/Gallery/Gallery", nullptr)) {
        state.SkipWithError("the gallery layout is missing");
        return;
    }
    e.StepFrames(10);
    const uint64_t before = bench::AllocationCounter::Count();
    for (auto _ : state) e.Step(1.0 / 60.0);
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::AllocationCounter::Count() - before),
                                                  benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GalleryHeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
