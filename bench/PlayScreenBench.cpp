// The play screen: CPU time of one frame of a six-card classic round in its calling phase
// (headless, the draw list built as a renderer would), the same frame as `quindle --headless`
// runs it (no draw list) for classic and the special modes, that frame painted by SDL's software
// renderer, and one whole round played by the autoplay bot on the virtual clock.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "app/Layers.h"
#include "bench/AllocationCounter.h"
#include "data/RecordManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/ui/UiSystem.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/startup/AppStart.h"
#include "screens/dev/AutoPlayBot.h"
#include "screens/dev/DevRoundStarter.h"
#include "screens/dev/PlayEntry.h"
#include "screens/play/GamePanel.h"
#include "screens/play/GameTopBar.h"

namespace {

// A headless game with its managers started and the UI root built, in a folder of its own.
struct PlayWorld {
    std::filesystem::path dir;
    std::unique_ptr<engine::Engine> engine;

    explicit PlayWorld(double frameStep) {
        dir = std::filesystem::temp_directory_path() / ("quindle-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        engine::EngineOptions options;
        options.headless = true;
        options.dataDir = dir;
        options.seed = 7;
        options.frameStep = frameStep;
        engine = std::make_unique<engine::Engine>(options);
        app::RegisterLayers();
        framework::AppStart::StartManagersNow();
        screens::PlayEntry::BuildUiRoot();
        data::RecordManager::Instance().AddChips(1'000'000, false);
    }
    ~PlayWorld() {
        engine.reset();
        std::filesystem::remove_all(dir);
    }
    screens::GameTopBar* Bar() const {
        screens::GamePanel* panel = screens::GamePanel::instance.Get();
        return panel ? panel->gameTopBar.Get() : nullptr;
    }
    bool Calling() const {
        return Bar() && Bar()->currentState == screens::GameTopBar::FSM_State::Game_CallBall && core::GameCore::Instance() &&
               core::GameCore::Instance()->calledBallList.size() >= 6;
    }
    // Starts a six-card round of `stage` and steps it (drawing as a renderer would when `draw`)
    // until six balls are called; then the next ball is put off past the measured frames.
    bool ReachCalling(int stage, bool draw) {
        if (!screens::DevRoundStarter::StartRound({stage, 6, {}})) return false;
        for (int i = 0; i < 60 * 40 && !Calling(); ++i) draw ? Frame() : Step();
        data::RecordManager::Instance().SetHatchIntervalTime(1e6f);
        return Calling();
    }
    void Step() { engine->Step(engine->Options().frameStep); }
    void Frame() {
        Step();
        benchmark::DoNotOptimize(engine::UiSystem::Current()->FrameDrawList());
    }
};

void ReportAllocations(benchmark::State& state, uint64_t before) {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::AllocationCounter::Count() - before),
                                                  benchmark::Counter::kAvgIterations);
}

void BM_PlayScreenFrameSixCardsCalling(benchmark::State& state) {
    PlayWorld world(1.0 / 60.0);
    if (!world.ReachCalling(0, true)) {
        state.SkipWithError("the round did not reach its calling phase");
        return;
    }
    const uint64_t before = bench::AllocationCounter::Count();
    for (auto _ : state) world.Frame();
    ReportAllocations(state, before);
}
BENCHMARK(BM_PlayScreenFrameSixCardsCalling)->Unit(benchmark::kMicrosecond);

// One headless frame (no draw list) of a six-card round of the stage in its calling phase:
// classic (stage 0) and the four modes with the costliest frames in that phase (Diamonds Park 7,
// Hollywood 11, Bomb Mode 19, Square Bomb 23; measured over every stage with callgrind).
void BM_HeadlessCallingFrameSixCards(benchmark::State& state) {
    PlayWorld world(1.0 / 60.0);
    if (!world.ReachCalling(static_cast<int>(state.range(0)), false)) {
        state.SkipWithError("the round did not reach its calling phase");
        return;
    }
    const uint64_t before = bench::AllocationCounter::Count();
    for (auto _ : state) world.Step();
    ReportAllocations(state, before);
}
BENCHMARK(BM_HeadlessCallingFrameSixCards)->Unit(benchmark::kMicrosecond)->ArgName("stage")->Arg(0)->Arg(7)->Arg(11)->Arg(19)->Arg(23);

// Painting that round's frame with SDL's software renderer at 1334 x 750 (what a window without
// working GL does for every frame it shows); pictures and text runs cached after the first.
void BM_PaintSixCardRoundSoftware(benchmark::State& state) {
    PlayWorld world(1.0 / 60.0);
    if (!world.ReachCalling(0, true)) {
        state.SkipWithError("the round did not reach its calling phase");
        return;
    }
    const engine::DrawList list = engine::UiSystem::Current()->FrameDrawList();
    engine::OffscreenRenderer renderer;
    renderer.Render(list);
    for (auto _ : state) renderer.Render(list);
    state.counters["items"] = static_cast<double>(list.items.size());
}
BENCHMARK(BM_PaintSixCardRoundSoftware)->Unit(benchmark::kMillisecond);

void BM_AutoplayWholeSixCardRound(benchmark::State& state) {
    PlayWorld world(1.0 / 60.0);
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (screens::AutoPlayBot* old = screens::AutoPlayBot::Current()) engine::Object::DestroyImmediate(old->gameObject());
        screens::AutoPlayBot::Options options;
        options.rounds = 1;
        options.report = world.dir / "report.jsonl";
        screens::AutoPlayBot::Install(options);
        auto* ui = framework::UIManager::Instance();
        ui->CloseAll();
        world.Frame();
        state.ResumeTiming();
        screens::DevRoundStarter::StartRound({0, 6, {}});
        while (!screens::AutoPlayBot::Finished() && frames < 1'000'000) {
            world.Frame();
            ++frames;
        }
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AutoplayWholeSixCardRound)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
