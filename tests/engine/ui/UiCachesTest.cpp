// What the UI kit keeps instead of looking it up every frame: component roles, sprites' native
// sizes, and the draw list that is built only when someone asks for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Layout.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoles.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {
using engine::GameObject;
using engine::UiRoles;
using engine::Vector2;

// One object carries an image, a button and a mask here, yet each component reports only its own
// role bits. Of ignores whether the component is enabled, while OfEnabled gives 0 for a disabled
// one and gets the bit back on enabling.
TEST_F(UiTest, RolesAreKnownFromTheMomentAComponentIsAdded) {
    auto* canvas = MakeCanvas();
    auto* image = MakeImage(canvas, "Image", {0, 0}, {10, 10});
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    auto* mask = image->gameObject()->AddComponent<engine::Mask>();
    EXPECT_EQ(UiRoles::Of(*canvas->GetComponent<engine::Canvas>()), UiRoles::kCanvas);
    // An image sets two bits at once, so this exact comparison also fails if a stray extra bit
    // appears.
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
    // These components are made from the type strings in the JSON rather than through
    // AddComponent<T>, so this checks that roles are filled in on that route as well.
    const auto asset = engine::Layout::Parse(layout.dump(), "Test/Roles");
    ASSERT_NE(asset, nullptr);
    auto* root = engine::Layout::Instantiate(*asset, canvas);
    ASSERT_NE(root, nullptr);
    // Only the kGraphic bit is tested, so other bits on the text do not matter. The mask below is
    // compared exactly.
    EXPECT_TRUE(UiRoles::Of(*root->GetComponent<engine::Text>()) & UiRoles::kGraphic);
    EXPECT_EQ(UiRoles::Of(*root->GetComponent<engine::Mask>()), UiRoles::kMask);
}

// The provider counts its calls per sprite name, so the test can tell a remembered size from a
// fresh question. Changing what the provider would answer is not enough to change an image's size:
// the remembered sizes have to be dropped first.
TEST_F(UiTest, NativeSizesAreAskedOncePerSpriteAndForgottenWhenTheyMayChange) {
    std::map<std::string, int> asked;
    Vector2 size{40, 20};
    // The lambda holds references to the locals asked and size, and the provider is set for the
    // whole Image class. It must therefore be replaced before this test returns, which the empty
    // provider at the end does.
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
    // One question served five width reads, setting the same sprite again and a height read, so
    // width and height share one remembered size.
    EXPECT_EQ(asked["ball"], 1);

    // A sprite without a size answers nullopt, which the image turns into a preferred width of 0.
    // The second read must not ask again, or each layout pass would repeat the failing lookup.
    image->SetSprite("unknown");
    EXPECT_EQ(image->PreferredWidth(), 0.0f);
    EXPECT_EQ(image->PreferredWidth(), 0.0f);
    EXPECT_EQ(asked["unknown"], 1) << "an unknown sprite is remembered as unknown";

    image->SetSprite("ball");
    // The provider reads size by reference, so from here it would answer 64 x 64. The call below
    // drops the remembered 40 x 20, and SetNativeSize then asks a second time, which takes the
    // count for "ball" from 1 to 2.
    size = {64, 64};
    engine::Image::ForgetNativeSizes();  // e.g. the catalogue was reloaded
    image->SetNativeSize();
    EXPECT_EQ(image->transform().Size(), (Vector2{64, 64}));
    EXPECT_EQ(asked["ball"], 2);
    // Without a provider no size can be found, so the width drops to 0. A 64 here would mean that
    // the old answer survived the change of provider.
    engine::Image::SetNativeSizeProvider({});
    EXPECT_EQ(image->PreferredWidth(), 0.0f) << "a new provider is asked again";
}

// LastDrawList returns what was built before and builds nothing, while FrameDrawList builds the
// list on demand. Swapping the two in these checks would make the test meaningless, because asking
// is what creates the list.
TEST_F(UiTest, TheDrawListIsBuiltOnlyWhenAskedForButLayoutRunsEveryFrame) {
    auto* canvas = MakeCanvas();
    auto* image = MakeImage(canvas, "Image", {0, 0}, {100, 100});
    image->SetSprite("ball");
    Engine().StepFrames(3);
    EXPECT_TRUE(ui_->LastDrawList().items.empty()) << "nobody asked for a list";
    EXPECT_EQ(ui_->FrameDrawList().items.size(), 1u);

    // The canvas is still sized for the screen each frame, list or not.
    engine::UiSystem::SetScreenSize({1000, 1000});  // narrower: the width is matched
    // Matching the width gives a scale of 1000 / 1334, so the 1000 pixel height becomes 1000 /
    // (1000 / 1334) = 1334 canvas units.
    Engine().StepFrames(1);
    EXPECT_NEAR(canvas->Rect().Size().x, 1334.0f, 0.05f);
    EXPECT_NEAR(canvas->Rect().Size().y, 1334.0f, 0.05f);
    // The canvas is now 1334 units high, but the list still says 750 because it was built before
    // the screen changed and nobody has asked since.
    EXPECT_TRUE(ui_->LastDrawList().items.size() == 1u && ui_->LastDrawList().canvasSize.y == 750.0f)
        << "the list of an earlier frame stays as it was";
}

// The steps build on each other, so their order matters. Alphas multiply down the tree: 0.5 on the
// outer group and 0.5 on the inner give 0.25. A group that ignores its parents cuts the chain,
// leaving its own 0.5, and disabling or destroying it lets the outer group's values through again.
TEST_F(UiTest, CanvasGroupChangesReachEveryDescendant) {
    // Outer (a group) > Inner > Leaf (a button): each step changes something and the leaf then
    // inherits the listed alpha and interactability, in what it is drawn with and how it reacts.
    auto* canvas = MakeCanvas();
    auto* outer = MakeNode(canvas, "Outer", {0, 0}, {400, 400});
    auto* outerGroup = outer->AddComponent<engine::CanvasGroup>();
    auto* inner = MakeNode(outer, "Inner", {0, 0}, {300, 300});
    auto* leaf = MakeButton(inner, "Leaf", {0, 0}, {100, 100});
    auto* elsewhere = MakeNode(canvas, "Elsewhere", {0, 0}, {10, 10});
    // The second step fills this pointer in, and the lambdas capture it by reference so that later
    // steps see it. After the step that destroys the group no step may use it.
    engine::CanvasGroup* innerGroup = nullptr;
    struct Step {
        const char* what;
        std::function<void()> change;
        float alpha;
        bool interactable;
    };
    const Step steps[] = {
        {"the outer alpha", [&] { outerGroup->SetAlpha(0.5f); }, 0.5f, true},
        {"a group added in between", [&] { (innerGroup = inner->AddComponent<engine::CanvasGroup>())->SetAlpha(0.5f); },
         0.25f, true},
        {"the outer group not interactable", [&] { outerGroup->SetInteractable(false); }, 0.25f, false},
        {"the inner group ignoring its parents", [&] { innerGroup->SetIgnoreParentGroups(true); }, 0.5f, true},
        {"the inner group disabled", [&] { innerGroup->SetEnabled(false); }, 0.5f, false},
        {"the inner group enabled again", [&] { innerGroup->SetEnabled(true); }, 0.5f, true},
        {"the inner group destroyed", [&] { engine::Object::DestroyImmediate(innerGroup); }, 0.5f, false},
        {"the leaf re-parented out", [&] { leaf->gameObject()->SetParent(elsewhere, false); }, 1.0f, true},
        {"the leaf re-parented back", [&] { leaf->gameObject()->SetParent(inner, false); }, 0.5f, false},
        {"the outer group fading in", [&] {
             outerGroup->SetAlpha(0.8f);
             outerGroup->SetInteractable(true);
         }, 0.8f, true},
    };
    // A frame runs before the first change, so the steps alter a UI that has already been
    // processed once, not one still being set up.
    Engine().StepFrames(1);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        Engine().StepFrames(1);
        // The same inherited values are read in three places: the computed effect, the button's
        // own answer and the colour in the draw list. A stale copy in just one of them fails the
        // step.
        const auto effect = engine::CanvasGroup::EffectOn(leaf->gameObject());
        EXPECT_FLOAT_EQ(effect.alpha, step.alpha);
        EXPECT_EQ(effect.interactable, step.interactable);
        EXPECT_EQ(leaf->IsInteractable(), step.interactable);
        const engine::DrawList& list = ui_->FrameDrawList();
        ASSERT_FALSE(list.items.empty());
        EXPECT_FLOAT_EQ(list.items.back().color.a, step.alpha) << "the leaf is drawn last";
    }
}

// The second fade starts after the first has been finished for two frames, so it shows that an
// idle image is updated again and not only a new one.
TEST_F(UiTest, AGraphicSleepsBetweenFadesAndAFadeWakesIt) {
    auto* image = MakeImage(MakeCanvas(), "Image", {0, 0}, {10, 10});
    Engine().StepFrames(5);  // no fade: the image has left the Update list
    for (int fade = 0; fade < 2; ++fade) {
        SCOPED_TRACE(fade);
        // The start value is read before the fade begins, so the second fade runs from where the
        // first ended, from 0 back to 1.
        const float from = image->Tint().r, to = fade == 0 ? 0.0f : 1.0f;
        image->CrossFadeColor({to, to, to, 1}, 0.1f);  // six frames of 1/60 s
        for (int frame = 1; frame <= 8; ++frame) {
            Engine().StepFrames(1);
            // Progress is clamped at 1: frame 3 is halfway, frame 6 is the end, and frames 7 and 8
            // check that the tint stays on its target.
            const float t = std::min(1.0f, frame / 6.0f);
            EXPECT_NEAR(image->Tint().r, from + (to - from) * t, 1e-4f) << "frame " << frame;
        }
    }
}

TEST_F(UiTest, WhatAnObjectDrawsFollowsItsComponents) {
    // Panel (an image) > Leaf (an image): each step adds, enables, disables or destroys one of
    // the components the draw walk looks for on an object, and the next frame's list shows it.
    auto* canvas = MakeCanvas();
    auto* panel = MakeImage(canvas, "Panel", {0, 0}, {400, 400});
    panel->SetSprite("panel");
    auto* leaf = MakeImage(panel->gameObject(), "Leaf", {0, 0}, {100, 100});
    leaf->SetSprite("leaf");
    // The object is kept separately because one step destroys the panel's image component, and
    // later steps still add a mask to the same object.
    GameObject* panelObject = panel->gameObject();
    // These three are assigned inside the steps and captured by reference, so a step that uses one
    // must come after the step that creates it.
    engine::Text* text = nullptr;
    engine::Mask* mask = nullptr;
    engine::Button* button = nullptr;
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* drawn;  // sprites by name ("~": grey), texts as "text:...", clips as [ ]
    };
    const Step steps[] = {
        {"a text beside the panel's image", [&] { (text = panelObject->AddComponent<engine::Text>())->SetText("hi"); },
         "panel text:hi leaf"},
        {"the panel's image disabled", [&] { panel->SetEnabled(false); }, "text:hi leaf"},
        {"the panel's image enabled", [&] { panel->SetEnabled(true); }, "panel text:hi leaf"},
        {"the panel's image destroyed", [&] { engine::Object::DestroyImmediate(panel); }, "text:hi leaf"},
        {"a mask on the panel", [&] { mask = panelObject->AddComponent<engine::Mask>(); }, "text:hi [ leaf ]"},
        {"the mask hiding its graphics", [&] { mask->SetShowMaskGraphic(false); }, "[ leaf ]"},
        {"the mask disabled", [&] { mask->SetEnabled(false); }, "text:hi leaf"},
        {"the mask destroyed", [&] { engine::Object::DestroyImmediate(mask); }, "text:hi leaf"},
        {"a grey button on the leaf, not interactable", [&] {
             // The grey look comes from the enabled button, not from the image: disabling or
             // destroying the button brings the plain leaf back, and enabling it turns the leaf
             // grey again.
             button = leaf->gameObject()->AddComponent<engine::Button>();
             button->SetDisabledGrey(true);
             button->SetInteractable(false);
         }, "text:hi leaf~"},
        {"the button disabled", [&] { button->SetEnabled(false); }, "text:hi leaf"},
        {"the button enabled", [&] { button->SetEnabled(true); }, "text:hi leaf~"},
        {"the button destroyed", [&] { engine::Object::DestroyImmediate(button); }, "text:hi leaf"},
        {"the text destroyed", [&] { engine::Object::DestroyImmediate(text); }, "leaf"},
    };
    // Writes the draw list as words in drawing order, with one space between items. A text, a clip
    // opening, the sprite and the clip closing give "text:hi [ leaf ]", which shows that the clip
    // encloses the children and not the panel's own text.
    auto drawn = [&] {
        std::string out;
        for (const engine::DrawItem& item : ui_->FrameDrawList().items) {
            if (!out.empty()) out += ' ';
            switch (item.kind) {
                case engine::DrawItem::Kind::Sprite: out += item.sprite + (item.grey ? "~" : ""); break;
                case engine::DrawItem::Kind::Text: out += "text:" + item.text; break;
                case engine::DrawItem::Kind::PushClip: out += '['; break;
                case engine::DrawItem::Kind::PopClip: out += ']'; break;
            }
        }
        return out;
    };
    Engine().StepFrames(1);
    // The steps only make sense from this starting list, so a mismatch stops the test here.
    ASSERT_EQ(drawn(), "panel leaf");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        Engine().StepFrames(1);
        EXPECT_EQ(drawn(), step.drawn);
    }
}

}  // namespace
}  // namespace ui_test
