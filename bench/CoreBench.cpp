// Round core: planning and filling one six-card classic round, and 10,000 logically played
// rounds as the round-sim command plays them. The preference store is not bound to a file here,
// so the planner's flushes cost nothing; a run with a data folder pays one file write per
// statistic written.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/Layers.h"
#include "core/rules/GameCoreClassic.h"
#include "core/rules/RoundSettingsScope.h"
#include "core/devtools/RoundSimulator.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"

namespace core {

using data::GameMode;

namespace {

// Stage 0 of Classic with six cards of 10 chips; the settings end with the returned scope.
std::unique_ptr<RoundSettingsScope> SetUpSixCardRound() {
    app::RegisterLayers();
    engine::PlayerPrefs::Close();
    engine::Random::InitState(7);
    auto scope = std::make_unique<RoundSettingsScope>();
    GameCore::PlayCardNum = 6;
    GameCore::BetPerCard = 10;
    return scope;
}

void BM_PlanAndFillSixCardRound(benchmark::State& state) {
    const auto round = SetUpSixCardRound();
    for (auto _ : state) {
        auto core = std::make_shared<GameCoreClassic>();
        core->InitCore();
        core->PrepareCellBoard_Mode();
        core->CreatCardCallBallData();
        benchmark::DoNotOptimize(core->planCallBallList.data());
    }
}
BENCHMARK(BM_PlanAndFillSixCardRound)->Unit(benchmark::kMicrosecond);

void BM_RoundSimTenThousandRounds(benchmark::State& state) {
    const auto round = SetUpSixCardRound();
    for (auto _ : state) {
        int chips = 0;
        for (int i = 0; i < 10000; ++i) chips += RoundSimulator::PlayRound(GameMode::Classic)->chips;
        benchmark::DoNotOptimize(chips);
    }
}
BENCHMARK(BM_RoundSimTenThousandRounds)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

}  // namespace core
