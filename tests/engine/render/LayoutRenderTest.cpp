// A small known layout, built through the layout loader and the UI kit, drawn off-screen: the
// pixels at known places show the layout's placement, stacking, canvas-group alpha, masking
// and a non-interactable button's grey look.
#include "engine/Layout.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/TestEngine.h"

namespace {
using engine::Color;
using render_test::At;
using render_test::IsColor;

// Positions count from the bottom left with y up, on a canvas of 1334 x 750. Siblings are drawn in
// order, so the background has to come first. The two boxes stretched between anchors have size 0
// because their size is added to that of the parent.
constexpr const char* kLayout = R"({
  "name": "Canvas", "rect": {"size": [1334, 750]},
  "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}],
  "children": [
    {"name": "Back ground ", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
     "components": [{"type": "Image", "color": "#000080"}]},
    {"name": "Red", "rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [100, 100], "size": [200, 100]},
     "components": [{"type": "Image", "color": "#FF0000"}],
     "children": [
       {"name": "Green corner", "rect": {"anchor": [1, 1], "pivot": [1, 1], "size": [50, 50]},
        "components": [{"type": "Image", "color": "#00FF00"}]}]},
    {"name": "Faded", "rect": {"anchor": [0.5, 0.5], "size": [100, 100]},
     "components": [{"type": "CanvasGroup", "alpha": 0.5}],
     "children": [
       {"name": "White", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
        "components": [{"type": "Image", "color": "#FFFFFF"}]}]},
    {"name": "Window", "rect": {"anchor": [1, 0], "pivot": [1, 0], "pos": [-100, 100], "size": [100, 100]},
     "components": [{"type": "Image", "color": "#000000"}, {"type": "RectMask2D"}],
     "children": [
       {"name": "Too big", "rect": {"size": [400, 400]},
        "components": [{"type": "Image", "color": "#FFFF00"}]}]},
    {"name": "Locked", "rect": {"anchor": [0, 1], "pivot": [0, 1], "pos": [100, -100], "size": [200, 80]},
     "components": [{"type": "Image", "color": "#2F80ED"}, {"type": "Button", "interactable": false}]}
  ]})";

// Builds the layout afresh for each test and draws it once, so the tests only read pixels.
// Components are registered and the UI system is installed before the layout is instantiated, and
// frames run before the draw list is taken. A failed assertion in SetUp keeps the test body from
// running on a missing picture.
class LayoutRenderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterUiComponents();
        ui_ = engine::UiSystem::Install();
        auto layout = engine::Layout::Parse(kLayout, "Tests/KnownLayout");
        ASSERT_TRUE(layout);
        ASSERT_TRUE(engine::Layout::Instantiate(*layout, nullptr));
        Engine().StepFrames(2);
        ASSERT_TRUE(renderer_.Ready());
        renderer_.Render(ui_->FrameDrawList());
    }

    engine::UiSystem* ui_ = nullptr;
    engine::OffscreenRenderer renderer_;
};

TEST_F(LayoutRenderTest, NodesLandWhereTheirAnchorsAndPivotsPutThem) {
    const Color navy{0, 0, 0.5f, 1}, red{1, 0, 0, 1}, green{0, 1, 0, 1};
    EXPECT_THAT(At(renderer_, 20, 20), IsColor(navy, 0.02f)) << "the stretched background";
    EXPECT_THAT(At(renderer_, 150, 120), IsColor(red, 0.02f)) << "inside the red box";
    // The red box spans x 100 to 300 and y 100 to 200, so its 50-unit child covers x 250 to 300
    // and y 150 to 200.
    EXPECT_THAT(At(renderer_, 290, 190), IsColor(green, 0.02f)) << "the child pinned to its top-right corner";
    EXPECT_THAT(At(renderer_, 240, 140), IsColor(red, 0.02f)) << "below and left of the child";
    EXPECT_THAT(At(renderer_, 310, 150), IsColor(navy, 0.02f)) << "right of the red box";
}

TEST_F(LayoutRenderTest, CanvasGroupAlphaMasksAndDisabledButtonsShow) {
    // Halfway between navy and white is (0.5, 0.5, 0.75).
    const Color half = Color::Lerp({0, 0, 0.5f, 1}, {1, 1, 1, 1}, 0.5f);
    EXPECT_THAT(At(renderer_, 667, 375), IsColor(half, 0.03f)) << "white at half alpha over navy";
    // The window spans x 1134 to 1234 and y 100 to 200, and this is its centre. The probe at y 300
    // is above the window but within reach of the 400-unit child, so yellow there would mean that
    // the mask failed.
    EXPECT_THAT(At(renderer_, 1184, 150), IsColor((Color{1, 1, 0, 1}), 0.02f)) << "inside the mask";
    EXPECT_THAT(At(renderer_, 1184, 300), IsColor((Color{0, 0, 0.5f, 1}), 0.02f))
        << "the oversized child is clipped to its window";
    // The button hangs 100 below the top edge, spanning y 570 to 650, so this is its centre. Its
    // own colour has red 47 and blue 237 of 255, far apart, so nearly equal channels show that the
    // grey look was applied.
    const Color locked = At(renderer_, 200, 610);
    EXPECT_NEAR(locked.r, locked.b, 0.05f) << "a non-interactable button draws grey, not blue";
}

}  // namespace
