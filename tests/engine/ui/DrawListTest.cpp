/*
 * Builds small canvas trees, steps one frame and checks the draw list that results. The first test
 * flattens the list into strings, so that order, alpha and clip nesting are compared in one go,
 * and then checks the clip boxes by index. The second reads the items directly for the grey flag,
 * the shadow's offset and its colour.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {
using engine::DrawItem;
using engine::Vector2;

// One line per item: kind and sprite/text, alpha to two decimals.
std::vector<std::string> Describe(const engine::DrawList& list) {
    // Clip entries carry neither alpha nor box here, so a test that cares about the box has to
    // check the item itself.
    std::vector<std::string> out;
    for (const DrawItem& item : list.items) {
        char alpha[16];
        std::snprintf(alpha, sizeof alpha, "%.2f", item.color.a);
        switch (item.kind) {
            case DrawItem::Kind::Sprite: out.push_back("sprite " + item.sprite + " " + alpha); break;
            case DrawItem::Kind::Text: out.push_back("text " + item.text + " " + alpha); break;
            case DrawItem::Kind::PushClip: out.push_back("clip"); break;
            case DrawItem::Kind::PopClip: out.push_back("unclip"); break;
        }
    }
    return out;
}

TEST_F(UiTest, DrawListFollowsSortingHierarchyAlphaAndClipping) {
    // Top is created first but has the higher order, so its badge must come last in the list.
    auto* top = MakeCanvas("Top", 5);
    auto* main = MakeCanvas("Main", 0);
    MakeImage(top, "Badge", {0, 0}, {10, 10})->SetSprite("badge");
    MakeImage(main, "Bg", {0, 0}, {1334, 750})->SetSprite("bg");

    auto* panel = MakeImage(main, "Panel", {0, 0}, {400, 300});
    panel->SetSprite("panel");
    // The image's own alpha multiplies with its group's: 0.8 * 0.5 = 0.40. Children inherit only
    // the group's part, which is why the row below shows 0.50.
    panel->SetColor({1, 1, 1, 0.8f});
    panel->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    auto* inner = MakeNode(panel->gameObject(), "Inner", {0, 0}, {200, 100});
    // Nested groups multiply, so the label gets 0.5 * 0.5 = 0.25.
    inner->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    auto* label = inner->AddComponent<engine::Text>();
    label->SetText("Hi");

    auto* view = MakeImage(panel->gameObject(), "View", {0, 0}, {100, 50});
    view->SetSprite("mask");
    // The mask's own sprite must not appear in the list, yet its clip still has to be pushed
    // around the children.
    view->gameObject()->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    MakeImage(view->gameObject(), "Row", {0, 0}, {300, 20})->SetSprite("row");

    // An inactive object and a disabled image must both leave no item at all.
    MakeImage(main, "Hidden", {0, 0}, {10, 10})->gameObject()->SetActive(false);
    MakeImage(main, "Off", {0, 0}, {10, 10})->SetEnabled(false);

    // A nested canvas with override sorting draws with its own order (below Top), keeping the
    // alpha and the clip of what encloses it.
    auto* overlay = MakeNode(view->gameObject(), "Overlay", {0, 0}, {10, 10});
    auto* overlayCanvas = overlay->AddComponent<engine::Canvas>();
    overlayCanvas->SetOverrideSorting(true);
    overlayCanvas->SetSortingOrder(3);
    MakeImage(overlay, "Tip", {0, 0}, {10, 10})->SetSprite("tip");

    Engine().StepFrames(1);
    const engine::DrawList& list = ui_->FrameDrawList();
    // Overlay's order 3 takes it out of Main's run and puts it between Main (0) and Top (5). Its
    // clip is therefore pushed and popped a second time.
    EXPECT_EQ(Describe(list), (std::vector<std::string>{"sprite bg 1.00", "sprite panel 0.40", "text Hi 0.25", "clip",
                                                         "sprite row 0.50", "unclip", "clip", "sprite tip 0.50",
                                                         "unclip", "sprite badge 1.00"}));
    // A 100x50 box centred on the 1334x750 canvas starts at (617, 350). Items 3 and 6 are the two
    // "clip" entries of the list above.
    const engine::Rect maskBox{667 - 50, 375 - 25, 100, 50};
    EXPECT_EQ(list.items[3].clip, maskBox);
    EXPECT_EQ(list.items[6].clip, maskBox);
    EXPECT_EQ(list.canvasSize, (Vector2{1334, 750}));
}

TEST_F(UiTest, NonInteractableButtonDrawsGreyAndShadowDrawsBehind) {
    auto* canvas = MakeCanvas();
    auto* button = MakeButton(canvas, "Btn", {0, 0}, {200, 80});
    auto* label = MakeNode(button->gameObject(), "Text", {0, 0}, {200, 80})->AddComponent<engine::Text>();
    label->SetText("Play");
    auto* shadow = label->gameObject()->AddComponent<engine::Shadow>();
    shadow->SetEffectDistance({2, -2});
    button->SetInteractable(false);
    Engine().StepFrames(1);
    const auto& items = ui_->FrameDrawList().items;
    // Stops the test here on a wrong count, since the checks below index up to item 2.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[0].grey);
    EXPECT_EQ(items[1].kind, DrawItem::Kind::Text);
    EXPECT_EQ(items[1].corners[0].x, items[2].corners[0].x + 2);  // the shadow copy comes first
    // The test sets no shadow colour, so this is the default: black at half alpha.
    EXPECT_EQ(items[1].color, (engine::Color{0, 0, 0, 0.5f}));
    // The label is a child of the button, so the grey state has to reach beyond the button's own
    // image.
    EXPECT_TRUE(items[2].grey);
}

}  // namespace
}  // namespace ui_test
