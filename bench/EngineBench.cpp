// Engine core: one frame with 5,000 live objects each carrying one updating component, and
// instantiating a 500-node layout.
#include <benchmark/benchmark.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Layout.h"

namespace {

// Does almost no work per update, so the frame time measured is mostly the engine's own cost per
// object.
class Spinner : public engine::Component {
public:
    float angle = 0;

protected:
    void Update() override { angle += 90.0f * engine::Time::DeltaTime(); }
};

engine::EngineOptions BenchOptions() {
    engine::EngineOptions options;
    options.openPreferences = false;
    options.dataDir = std::filesystem::temp_directory_path() / "quindle-bench";
    return options;
}

void BM_FrameWith5000UpdatingObjects(benchmark::State& state) {
    engine::Engine e(BenchOptions());
    auto* root = engine::GameObject::Create("Root");
    for (int i = 0; i < 5000; ++i) engine::GameObject::Create("Obj" + std::to_string(i), root)->AddComponent<Spinner>();
    // Run before the timed loop so the one-time Start work stays out of the measurement.
    e.Step(1.0 / 60.0);  // Start
    for (auto _ : state) e.Step(1.0 / 60.0);
}
BENCHMARK(BM_FrameWith5000UpdatingObjects)->Unit(benchmark::kMicrosecond);

// Builds a subtree depth first, with budget shared by reference as the number of nodes still to
// make. A node above depth 4 takes up to eight children. A full subtree from depth 1 holds 1 + 8 +
// 64 + 512 = 585 nodes, so with a budget of 500 the root's first child uses up the remaining 499.
nlohmann::json MakeNode(int& budget, int depth) {
    nlohmann::json node = {{"name", "Node " + std::to_string(budget)},
                           {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {-10, -10}}}},
                           {"components", nlohmann::json::array({{{"type", "BenchSpinner"}}})}};
    // Counts this node before recursing, so the children see only what is left.
    --budget;
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < 8 && budget > 0 && depth < 4; ++i) children.push_back(MakeNode(budget, depth + 1));
    while (depth == 0 && budget > 0) children.push_back(MakeNode(budget, 1));
    // An explicit array, so a leaf gets an empty list and not null.
    node["children"] = children;
    return node;
}

void BM_Instantiate500NodeLayout(benchmark::State& state) {
    engine::Engine e(BenchOptions());
    // The layout's nodes name this type, so it is registered before the layout is parsed and
    // instantiated.
    engine::ComponentRegistry::Register<Spinner>("BenchSpinner");
    int budget = 500;
    auto layout = engine::Layout::Parse(MakeNode(budget, 0).dump(), "Bench/Layout500");
    // Stops the benchmark if the tree no longer matches the 500 in its name.
    if (!layout || layout->NodeCount() != 500) {
        state.SkipWithError("layout has the wrong size");
        return;
    }
    auto* parent = engine::GameObject::Create("Parent");
    for (auto _ : state) {
        auto* go = engine::Layout::Instantiate(*layout, parent);
        benchmark::DoNotOptimize(go);
        // Only Instantiate is timed; destroying the copy and stepping the engine happen off the
        // clock, and copies do not pile up under the parent.
        state.PauseTiming();
        engine::Object::DestroyImmediate(go);
        e.Step(1.0 / 60.0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate500NodeLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
