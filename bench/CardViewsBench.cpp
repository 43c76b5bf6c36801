// Card views: one frame of the developer scene with six live small cards while a daub
// animation runs on every card (a new daub on each card every 0.3 s), balls being called into
// the ball column, and the frame's draw list built (the UI system's render stage builds it in
// every frame, headless too).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/Layers.h"
#include "core/devscenes/CardTestScene.h"
#include "core/views/LC_Cell.h"
#include "data/RecordManager.h"
#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiSystem.h"

namespace core {
namespace {

// Starts a daub on one undaubed cell of every card; false when a card has none left.
bool DaubOneCellPerCard(const CardTestScene& scene) {
    for (const auto& ref : scene.Cards()) {
        LC_CardBase* card = ref.Get();
        if (!card) return false;
        bool started = false;
        for (int p = 0; p < 25 && !started; ++p) {
            LC_Cell* cell = card->GetLC_Cell(p / 5, p % 5);
            if (cell && cell->GetCellData() && !cell->GetCellData()->Lighten) {
                cell->OnForceClick();
                started = true;
            }
        }
        if (!started) return false;
    }
    return true;
}

void BM_CardSceneFrameSixCardsDaubing(benchmark::State& state) {
    engine::EngineOptions options;
    options.headless = true;
    options.openPreferences = false;
    options.dataDir = std::filesystem::temp_directory_path() / "quindle-bench";
    engine::Engine e(options);
    app::RegisterLayers();
    engine::UiSystem::Install();
    data::RecordManager::Instance().SetCardSizeMode(false);
    CardTestScene::Options sceneOptions;
    sceneOptions.cards = 6;
    sceneOptions.buildAtStart = true;
    CardTestScene* scene = CardTestScene::Create(sceneOptions);
    e.StepFrames(3);
    engine::DrawList list;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 18 == 0 && !DaubOneCellPerCard(*scene)) {
            state.PauseTiming();
            scene->BuildLiveRound();
            e.StepFrames(2);
            DaubOneCellPerCard(*scene);
            state.ResumeTiming();
        }
        e.StepFrames(1);
    }
    engine::UiSystem::BuildDrawList(list);
    state.counters["items"] = static_cast<double>(list.items.size());
}
BENCHMARK(BM_CardSceneFrameSixCardsDaubing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace core
