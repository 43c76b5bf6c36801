// UI kit: building the draw list of a 300-widget screen (a top bar of buttons, a 75-cell board
// in a grid, a masked scroll list of rows with toggles, a few canvas groups), with and without
// the layout pass, and one raycast over it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace {
using engine::GameObject;

// Preferences are not opened, and the benchmarks of this group share one fixed data folder.
engine::EngineOptions BenchOptions() {
    engine::EngineOptions options;
    options.openPreferences = false;
    options.dataDir = std::filesystem::temp_directory_path() / "quindle-bench";
    return options;
}

// The size is set at once because Label takes its own size from the parent it is given.
GameObject* Node(GameObject* parent, const std::string& name, engine::Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    go->Rect().SetSizeDelta(size);
    return go;
}

engine::Image* ImageNode(GameObject* parent, const std::string& name, engine::Vector2 size, const char* sprite) {
    auto* image = Node(parent, name, size)->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    return image;
}

// The parent's size is read while the label is being created, so the parent must have its size by
// then.
engine::Text* Label(GameObject* parent, const std::string& text, int size) {
    auto* label = Node(parent, "Text", parent->Rect().Size())->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

// Returns the number of widgets (graphics and selectables) built.
int BuildScreen() {
    // The count comes to 299: 1 for the background, 1 + 8 x 3 for the top bar, 1 + 75 x 2 for the
    // board and 2 + 24 x 5 for the scroll list. A change to any loop changes the load that the
    // benchmark names promise.
    int widgets = 0;
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    ImageNode(canvas, "Background", {1334, 750}, "bg_lobby");
    ++widgets;

    GameObject* top = ImageNode(canvas, "TopBar", {1334, 90}, "topbar")->gameObject();
    top->Rect().SetAnchoredPosition({0, 330});
    // Eight buttons of 140 with seven gaps of 8 take 1176 of the bar's 1334 units.
    auto* row = top->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 8;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    ++widgets;
    for (int i = 0; i < 8; ++i) {
        auto* image = ImageNode(top, "Btn" + std::to_string(i), {140, 70}, "btn_blue");
        image->gameObject()->AddComponent<engine::Button>();
        Label(image->gameObject(), "Button " + std::to_string(i), 24);
        widgets += 3;
    }

    GameObject* board = ImageNode(canvas, "Board", {560, 560}, "panel")->gameObject();
    board->Rect().SetAnchoredPosition({-300, -40});
    board->AddComponent<engine::CanvasGroup>()->SetAlpha(0.9f);
    // Five columns of 100 with gaps of 8 need 532 units, and 75 cells make fifteen rows of 34 with
    // gaps of 2, so 538; both fit the 560 x 560 board. The cell size repeats the size given to the
    // cell images below.
    auto* grid = board->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {100, 34};
    grid->spacing = {8, 2};
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 5;
    ++widgets;
    for (int i = 0; i < 75; ++i) {
        auto* cell = ImageNode(board, "Num" + std::to_string(i + 1), {100, 34}, "cell");
        Label(cell->gameObject(), std::to_string(i + 1), 22);
        widgets += 2;
    }

    GameObject* view = ImageNode(canvas, "Scroll View", {520, 560}, "panel")->gameObject();
    view->Rect().SetAnchoredPosition({320, -40});
    view->AddComponent<engine::Mask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    // The 24 rows need 24 x 60 + 23 x 4 = 1532 units, which fit the content's 1600 but not the 560
    // of the view, so the mask and the scrolling have something to hide. The content has no
    // graphic and is left out of the widget count.
    GameObject* content = Node(view, "Content", {520, 1600});
    scroll->SetContent(&content->Rect());
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 4;
    widgets += 2;
    for (int i = 0; i < 24; ++i) {
        auto* rowImage = ImageNode(content, "Row" + std::to_string(i), {500, 60}, "row");
        Label(rowImage->gameObject(), "Reward row " + std::to_string(i), 22);
        auto* toggleImage = ImageNode(rowImage->gameObject(), "Toggle", {40, 40}, "box");
        auto* toggle = toggleImage->gameObject()->AddComponent<engine::Toggle>();
        // A row counts five: its picture, its label, the toggle's box, the toggle itself and this
        // tick.
        toggle->SetCheckGraphic(ImageNode(toggleImage->gameObject(), "Check", {30, 30}, "tick"));
        widgets += 5;
    }
    return widgets;
}

// The two frames run ahead of the timed loop, which keeps first-frame work out of the figure. Only
// BuildDrawList is timed, over a screen that stays unchanged between passes; the items counter is
// read from the last list built.
void BM_UiDrawList300Widgets(benchmark::State& state) {
    engine::Engine e(BenchOptions());
    const int widgets = BuildScreen();
    e.StepFrames(2);
    engine::DrawList list;
    for (auto _ : state) {
        engine::UiSystem::BuildDrawList(list);
        benchmark::DoNotOptimize(list.items.data());
    }
    state.counters["widgets"] = widgets;
    state.counters["items"] = static_cast<double>(list.items.size());
}
BENCHMARK(BM_UiDrawList300Widgets)->Unit(benchmark::kMicrosecond);

// This repeats the previous benchmark with UpdateCanvases run before each build, so the difference
// between the two figures is roughly the cost of that pass on an unchanged screen.
void BM_UiLayoutAndDrawList300Widgets(benchmark::State& state) {
    engine::Engine e(BenchOptions());
    BuildScreen();
    e.StepFrames(2);
    engine::DrawList list;
    for (auto _ : state) {
        engine::UiSystem::UpdateCanvases();
        engine::UiSystem::BuildDrawList(list);
        benchmark::DoNotOptimize(list.items.data());
    }
}
BENCHMARK(BM_UiLayoutAndDrawList300Widgets)->Unit(benchmark::kMicrosecond);

// The same fixed point is tested on every pass, so the figure stands for one path through the
// screen. Passing the result to DoNotOptimize keeps the compiler from dropping it as unused.
void BM_UiRaycast300Widgets(benchmark::State& state) {
    engine::Engine e(BenchOptions());
    BuildScreen();
    e.StepFrames(2);
    for (auto _ : state) benchmark::DoNotOptimize(engine::CanvasWalker::Raycast({980, 300}));
}
BENCHMARK(BM_UiRaycast300Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace
