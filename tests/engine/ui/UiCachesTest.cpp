// What the UI kit keeps instead of looking it up every frame: component roles, sprites' native
// sizes, and the draw list that is built only when someone asks for it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoles.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {
using engine::UiRoles;
using engine::Vector2;

TEST_F(UiTest, RolesAreKnownFromTheMomentAComponentIsAdded) {
    auto* canvas = MakeCanvas();
    auto* image = MakeImage(canvas, "Image", {0, 0}, {10, 10});
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    auto* mask = image->gameObject()->AddComponent<engine::Mask>();
    EXPECT_EQ(UiRoles::Of(*canvas->GetComponent<engine::Canvas>()), UiRoles::kCanvas);
    EXPECT_EQ(UiRoles::Of(*image), UiRoles::kGraphic | UiRoles::kDrawable);
    EXPECT_EQ(UiRoles::Of(*button), UiRoles::kSelectable);
    EXPECT_EQ(UiRoles::Of(*mask), UiRoles::kMask);
    EXPECT_EQ(UiRoles::Of(image->transform()), 0u);
    mask->SetEnabled(false);
    EXPECT_EQ(UiRoles::OfEnabled(*mask), 0u);
    mask->SetEnabled(true);
    EXPECT_EQ(UiRoles::OfEnabled(*mask), UiRoles::kMask);

    // Components a layout makes by class name carry their roles too.
    nlohmann::json layout = {{"name", "Root"},
                             {"components", nlohmann::json::array({{{"type", "Text"}}, {{"type", "Mask"}}})}};
    const auto asset = engine::Layout::Parse(layout.dump(), "Test/Roles");
    ASSERT_NE(asset, nullptr);
    auto* root = engine::Layout::Instantiate(*asset, canvas);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(UiRoles::Of(*root->GetComponent<engine::Text>()) & UiRoles::kGraphic);
    EXPECT_EQ(UiRoles::Of(*root->GetComponent<engine::Mask>()), UiRoles::kMask);
}

TEST_F(UiTest, NativeSizesAreAskedOncePerSpriteAndForgottenWhenTheyMayChange) {
    std::map<std::string, int> asked;
    Vector2 size{40, 20};
    engine::Image::SetNativeSizeProvider([&](std::string_view sprite) -> std::optional<Vector2> {
        ++asked[std::string(sprite)];
        if (sprite == "unknown") return std::nullopt;
        return size;
    });
    auto* image = MakeImage(MakeCanvas(), "Image", {0, 0}, {10, 10});
    image->SetSprite("ball");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(image->PreferredWidth(), 40.0f);
    image->SetSprite("ball");  // the same sprite again
    EXPECT_EQ(image->PreferredHeight(), 20.0f);
    EXPECT_EQ(asked["ball"], 1);

    image->SetSprite("unknown");
    EXPECT_EQ(image->PreferredWidth(), 0.0f);
    EXPECT_EQ(image->PreferredWidth(), 0.0f);
    EXPECT_EQ(asked["unknown"], 1) << "an unknown sprite is remembered as unknown";

    image->SetSprite("ball");
    size = {64, 64};
    engine::Image::ForgetNativeSizes();  // e.g. the catalogue was reloaded
    image->SetNativeSize();
    EXPECT_EQ(image->transform().Size(), (Vector2{64, 64}));
    EXPECT_EQ(asked["ball"], 2);
    engine::Image::SetNativeSizeProvider({});
    EXPECT_EQ(image->PreferredWidth(), 0.0f) << "a new provider is asked again";
}

TEST_F(UiTest, TheDrawListIsBuiltOnlyWhenAskedForButLayoutRunsEveryFrame) {
    auto* canvas = MakeCanvas();
    auto* image = MakeImage(canvas, "Image", {0, 0}, {100, 100});
    image->SetSprite("ball");
    Engine().StepFrames(3);
    EXPECT_TRUE(ui_->LastDrawList().items.empty()) << "nobody asked for a list";
    EXPECT_EQ(ui_->FrameDrawList().items.size(), 1u);

    // The canvas is still sized for the screen each frame, list or not.
    engine::UiSystem::SetScreenSize({1000, 1000});  // narrower: the width is matched
    Engine().StepFrames(1);
    EXPECT_NEAR(canvas->Rect().Size().x, 1334.0f, 0.05f);
    EXPECT_NEAR(canvas->Rect().Size().y, 1334.0f, 0.05f);
    EXPECT_TRUE(ui_->LastDrawList().items.size() == 1u && ui_->LastDrawList().canvasSize.y == 750.0f)
        << "the list of an earlier frame stays as it was";
}

}  // namespace
}  // namespace ui_test
