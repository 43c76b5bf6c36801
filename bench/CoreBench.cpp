// Round core: planning and filling one six-card classic round, one whole played round, and
// 10,000 logically played rounds as the round-sim command plays them: inside a headless engine
// with every layer registered (the rules ask the tutorial whether the first round is guided, and
// its manager lives in the engine), each in an engine of its own. The preference store is not bound to a file here, as in
// round-sim (which writes it once at the end, if at all).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/Layers.h"
#include "bench/AllocationCounter.h"
#include "core/rules/GameCoreClassic.h"
#include "core/devtools/RoundSimulator.h"
#include "engine/Engine.h"

namespace core {

using data::GameMode;

namespace {

// Stage 0 of Classic with six cards of 10 chips in a headless engine of its own, as round-sim
// runs; the engine, its round settings and its folder end with the object.
struct SixCardRound {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("quindle-core-bench-" + std::to_string(::getpid()));
    std::unique_ptr<engine::Engine> engine;

    SixCardRound() {
        engine::EngineOptions options;
        options.headless = true;
        options.openPreferences = false;
        options.dataDir = dir;
        options.seed = 7;
        engine = std::make_unique<engine::Engine>(options);
        app::RegisterLayers();
        GameCore::PlayCardNum() = 6;
        GameCore::BetPerCard() = 10;
    }
    ~SixCardRound() {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void ReportAllocations(benchmark::State& state, uint64_t before) {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::AllocationCounter::Count() - before),
                                                  benchmark::Counter::kAvgIterations);
}

void BM_PlanAndFillSixCardRound(benchmark::State& state) {
    const SixCardRound round;
    const uint64_t before = bench::AllocationCounter::Count();
    for (auto _ : state) {
        auto core = std::make_shared<GameCoreClassic>();
        core->InitCore();
        core->PrepareCellBoard_Mode();
        core->CreatCardCallBallData();
        benchmark::DoNotOptimize(core->planCallBallList.data());
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_PlanAndFillSixCardRound)->Unit(benchmark::kMicrosecond);

// One whole six-card round as round-sim plays it (plan, fill, call, daub, count, pay).
void BM_PlaySixCardRound(benchmark::State& state) {
    const SixCardRound round;
    const uint64_t before = bench::AllocationCounter::Count();
    for (auto _ : state) benchmark::DoNotOptimize(RoundSimulator::PlayRound(GameMode::Classic)->chips);
    ReportAllocations(state, before);
    state.SetItemsProcessed(state.iterations() * 6);  // items = card-rounds
}
BENCHMARK(BM_PlaySixCardRound)->Unit(benchmark::kMicrosecond);

void BM_RoundSimTenThousandRounds(benchmark::State& state) {
    const SixCardRound round;
    for (auto _ : state) {
        int chips = 0;
        for (int i = 0; i < 10000; ++i) chips += RoundSimulator::PlayRound(GameMode::Classic)->chips;
        benchmark::DoNotOptimize(chips);
    }
}
BENCHMARK(BM_RoundSimTenThousandRounds)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

}  // namespace core
