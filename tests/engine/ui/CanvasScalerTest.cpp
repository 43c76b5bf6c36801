/*
 * Checks the size of a root canvas against the screen, with and without a scaler. Each listed case
 * sets a match value and a screen size, steps one frame, then compares the canvas rect and the
 * frame's draw list with the expected size. The screen size is set through static calls, so one
 * test also checks that an engine restart resets it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {
using engine::Vector2;

struct ScalerCase {
    Vector2 screen;
    float match;
    Vector2 canvas;
};

// Readable names for the cases: "1920x1080_MatchHeight" in test names, the same in messages.
std::string CaseName(const ScalerCase& c) {
    // Exact comparison works because the cases use the literals 0 and 1; any other value is named
    // as a blend. GoogleTest needs these names to be unique, so two blends on one screen size
    // would clash.
    const char* match = c.match == 0 ? "MatchWidth" : c.match == 1 ? "MatchHeight" : "MatchBlend";
    return std::to_string(static_cast<int>(c.screen.x)) + "x" + std::to_string(static_cast<int>(c.screen.y)) + "_" + match;
}
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScalerCase.
void PrintTo(const ScalerCase& c, std::ostream* os) { *os << CaseName(c); }

class CanvasScalerTest : public UiTest, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(CanvasScalerTest, SizesTheRootCanvasForTheScreen) {
    const ScalerCase& c = GetParam();
    auto* canvas = MakeCanvas();
    canvas->GetComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(c.match);
    engine::UiSystem::SetScreenSize(c.screen);
    Engine().StepFrames(1);
    const Vector2 size = canvas->Rect().Size();
    EXPECT_NEAR(size.x, c.canvas.x, 0.05f);
    EXPECT_NEAR(size.y, c.canvas.y, 0.05f);
    EXPECT_EQ(ui_->FrameDrawList().canvasSize, size);
    // The canvas spans (0, 0) to its size.
    Vector2 corners[4];
    canvas->Rect().GetWorldCorners(corners);
    EXPECT_NEAR(corners[0].x, 0, 1e-3f);
    EXPECT_NEAR(corners[0].y, 0, 1e-3f);
}

TEST_F(UiTest, RootCanvasWithoutScalerSpansTheScreen) {
    // Built by hand because the canvas from MakeCanvas carries a CanvasScaler.
    auto* go = engine::GameObject::Create("Bare");
    go->AddComponent<engine::Canvas>();
    engine::UiSystem::SetScreenSize({800, 600});
    Engine().StepFrames(1);
    engine::Vector2 corners[4];
    go->Rect().GetWorldCorners(corners);
    EXPECT_EQ(corners[0], (engine::Vector2{0, 0}));
    EXPECT_EQ(corners[2], (engine::Vector2{800, 600}));
}

TEST_F(UiTest, TheScreenSizeBelongsToItsEngine) {
    engine::UiSystem::SetScreenSize({800, 600});
    EXPECT_EQ(engine::UiSystem::ScreenSize(), (engine::Vector2{800, 600}));
    engine::UiSystem::SetScreenSize({0, 600});  // no screen is empty
    EXPECT_EQ(engine::UiSystem::ScreenSize(), (engine::Vector2{800, 600}));
    RestartEngine();
    EXPECT_EQ(engine::UiSystem::ScreenSize(), engine::CanvasScaler::kReferenceResolution) << "a new engine starts afresh";
}

// Matching by width divides the screen by screen width / 1334: for 1024x768, 768 * 1334 / 1024 =
// 1000.5. Matching by height divides by screen height / 750: 1080 / 750 = 1.44 and 2400 / 1.44 =
// 1666.67.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScalerTest,
    ::testing::Values(ScalerCase{{1334, 750}, 0, {1334, 750}},          // the reference itself
                      ScalerCase{{2668, 1500}, 1, {1334, 750}},         // twice as large
                      ScalerCase{{1024, 768}, 0, {1334, 1000.5f}},      // 4:3 matched by width
                      ScalerCase{{1920, 1080}, 1, {1333.33f, 750}},     // 16:9 matched by height
                      ScalerCase{{2400, 1080}, 1, {1666.67f, 750}},     // wide phone by height
                      ScalerCase{{1000, 1000}, 0.5f, {1000.27f, 1000.27f}}),  // log blend: sqrt(1334*750)
    [](const ::testing::TestParamInfo<ScalerCase>& info) { return CaseName(info.param); });

}  // namespace
}  // namespace ui_test
