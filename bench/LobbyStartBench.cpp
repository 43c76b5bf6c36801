// Start-up to an interactive lobby, the loading screen's own wait left out: a new headless
// engine, every layer registered, the managers started (save file, tables, preferences,
// sound, goose), the UI root built and the lobby pushed, stepped until its cards are filled
// and its start-up popups ran. Time is wall time, "CPU" the process's CPU time; peak_rss_mb is
// the process's peak resident memory (run this benchmark alone for a figure of its own).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/Layers.h"
#include "data/RecordManager.h"
#include "engine/Engine.h"
#include "framework/startup/AppStart.h"
#include "lobby/main/LobbyPanel.h"
#include "screens/dev/PlayEntry.h"

namespace {

double PeakRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_StartUpToInteractiveLobby(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("quindle-bench-lobby-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    size_t cards = 0;
    for (auto _ : state) {
        engine::EngineOptions options;
        options.headless = true;
        options.dataDir = dir;
        options.seed = 7;
        auto engine = std::make_unique<engine::Engine>(options);
        app::RegisterLayers();
        framework::AppStart::StartManagersNow();
        screens::PlayEntry::BuildUiRoot();
        lobby::LobbyPanel::Open();
        // The lobby's first frame fills the cards and runs the popup chain; the next one draws.
        engine->StepFrames(2);
        lobby::LobbyPanel* lobby = lobby::LobbyPanel::Current();
        cards = lobby ? lobby->stageCardItems.size() : 0;
        benchmark::DoNotOptimize(cards);
        engine.reset();
    }
    state.counters["cards"] = static_cast<double>(cards);
    state.counters["peak_rss_mb"] = PeakRssMegabytes();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartUpToInteractiveLobby)->Unit(benchmark::kMillisecond);

}  // namespace
