// The pointer's raycast is made again only when the pointer moves or the tree under it changes:
// whatever changes under a still pointer, the object it is over is the one a fresh raycast finds.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/EventSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Mask.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 kPoint{667, 375};  // the centre of the canvas

std::string NameOf(const GameObject* go) { return go ? go->Name() : "nothing"; }

// A canvas with a full-screen "Back" image and a "Button" under the point; "Aside" (a panel with
// an image child "Tile") lies away from the point; "Window" is a mask away from the point with a
// wide "Masked" image child that reaches over the point (but the mask clips it there).
class KeptRaycastTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        MakeImage(canvas, "Back", {0, 0}, {1334, 750});
        button = MakeButton(canvas, "Button", {0, 0}, {100, 60})->gameObject();
        aside = MakeNode(canvas, "Aside", {400, 200}, {100, 100});
        tile = MakeImage(aside, "Tile", {0, 0}, {40, 40})->gameObject();
        window = MakeImage(canvas, "Window", {-400, 0}, {100, 100})->gameObject();
        window->AddComponent<engine::Mask>();
        masked = MakeImage(window, "Masked", {400, 0}, {900, 100})->gameObject();
        engine::Input::SetPointerPosition(kPoint);
        Engine().StepFrames(2);
    }
    // The object the event system says the pointer is over after a frame, checked against a
    // raycast made from scratch.
    std::string HoveredAfterAFrame() {
        Engine().StepFrames(1);
        const std::string hovered = NameOf(engine::EventSystem::Current()->HoveredObject());
        EXPECT_EQ(hovered, NameOf(engine::CanvasWalker::Raycast(kPoint))) << "the kept raycast is stale";
        return hovered;
    }

    GameObject* canvas = nullptr;
    GameObject* button = nullptr;
    GameObject* aside = nullptr;
    GameObject* tile = nullptr;
    GameObject* window = nullptr;
    GameObject* masked = nullptr;
};

TEST_F(KeptRaycastTest, WhatChangesUnderAStillPointerIsHitAtTheNextFrame) {
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* hovered;
    };
    const Case cases[] = {
        {"an image created over the button",
         [this] { MakeImage(canvas, "Cover", {0, 0}, {30, 30}); }, "Cover"},
        {"the button destroyed", [this] { engine::Object::Destroy(button); }, "Back"},
        {"the button deactivated", [this] { button->SetActive(false); }, "Back"},
        {"a tile moved under the pointer",
         [this] { tile->Rect().SetAnchoredPosition({-400, -200}); }, "Tile"},
        {"the tile's parent moved under the pointer",
         [this] { aside->Rect().SetAnchoredPosition({0, 0}); }, "Tile"},
        {"the tile scaled up over the pointer", [this] { tile->Rect().SetLocalScale({25, 25}); },
         "Tile"},
        {"the button moved away", [this] { button->Rect().SetAnchoredPosition({300, 0}); }, "Back"},
        {"the button resized away from the pointer",
         [this] { button->Rect().SetPivot({-1, 0.5f}); }, "Back"},
        {"the button sent behind the back", [this] { button->SetAsFirstSibling(); }, "Back"},
        {"the button no longer a raycast target",
         [this] { button->GetComponent<engine::Image>()->SetRaycastTarget(false); }, "Back"},
        {"the button's image disabled",
         [this] { button->GetComponent<engine::Image>()->SetEnabled(false); }, "Back"},
        {"a group on the button that lets raycasts through",
         [this] { button->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false); }, "Back"},
        {"the mask moved over the pointer",
         [this] { window->Rect().SetAnchoredPosition({0, 0}); }, "Masked"},
        {"the button re-parented under the far tile",
         [this] { button->SetParent(tile, false); }, "Back"},
        {"a canvas sorted over the first one",
         [this] { MakeImage(MakeCanvas("Top", 5), "Overlay", {0, 0}, {50, 50}); }, "Overlay"},
        // Settings of a group or canvas that was already there a frame before.
        {"the button's group letting raycasts through",
         [this] {
             auto* group = button->AddComponent<engine::CanvasGroup>();
             EXPECT_EQ(HoveredAfterAFrame(), "Button");
             group->SetBlocksRaycasts(false);
         }, "Back"},
        {"a canvas below the first one sorted over it",
         [this] {
             auto* top = MakeCanvas("Top", -1);
             MakeImage(top, "Overlay", {0, 0}, {50, 50});
             EXPECT_EQ(HoveredAfterAFrame(), "Button");
             top->GetComponent<engine::Canvas>()->SetSortingOrder(5);
         }, "Overlay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        ASSERT_EQ(HoveredAfterAFrame(), "Button");
        c.change();
        EXPECT_EQ(HoveredAfterAFrame(), c.hovered);
    }
}

TEST_F(KeptRaycastTest, ChangesAwayFromThePointerKeepTheHit) {
    ASSERT_EQ(HoveredAfterAFrame(), "Button");
    // A tile moving away from the pointer every frame, the mask moving, a sibling coming and going
    // far away: the pointer stays over the button throughout.
    for (int i = 0; i < 5; ++i) {
        tile->Rect().SetAnchoredPosition({static_cast<float>(i), 0});
        window->Rect().SetAnchoredPosition({-400, static_cast<float>(i)});
        EXPECT_EQ(HoveredAfterAFrame(), "Button");
    }
    aside->SetActive(false);
    EXPECT_EQ(HoveredAfterAFrame(), "Button");
    aside->SetActive(true);
    EXPECT_EQ(HoveredAfterAFrame(), "Button");
    // The pointer itself moving still raycasts at once.
    engine::Input::SetPointerPosition({1067, 575});
    Engine().StepFrames(1);
    EXPECT_EQ(NameOf(engine::EventSystem::Current()->HoveredObject()), "Tile");
}

}  // namespace
}  // namespace ui_test
