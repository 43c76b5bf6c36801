/*
 * Builds a screen from a JSON layout and checks that the properties reach the widgets with the
 * right type and value, then checks the registry that knows widgets by name. The layout is parsed
 * into an asset and instantiated once, and the assertions look up nodes by path below the root. A
 * log capture spans the instantiation, so values that cannot be used are checked twice: by what
 * the widget holds and by the message written. The names in the registry test include the `type`
 * strings the layout uses.
 */
#include <gtest/gtest.h>

#include "engine/ComponentRegistry.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

// Mixes valid input with values that need handling: a string where a boolean belongs, a slider
// value above its maximum and a reference to a node that does not exist. Colours appear both as
// hex text and as number arrays. References such as "Fill" or ".." are paths from the node holding
// the component, and may point at children listed after it.
const char* kLayout = R"({
  "name": "Canvas",
  "components": [{"type": "Canvas", "sortingOrder": 2}, {"type": "CanvasScaler", "matchWidthOrHeight": 1}],
  "children": [
    {"name": "Panel", "rect": {"size": [600, 400]},
     "components": [{"type": "Image", "sprite": "panel_bg", "color": "#336699", "imageType": "Sliced"},
                    {"type": "CanvasGroup", "alpha": 0.5, "interactable": false},
                    {"type": "ToggleGroup", "allowSwitchOff": true}],
     "children": [
       {"name": "Title", "components": [{"type": "Text", "text": "Bet", "fontSize": 30, "fontStyle": "Bold",
                                         "alignment": "MiddleCenter", "color": [1, 0, 0], "bestFit": "yes"}]},
       {"name": "PlayBtn", "rect": {"pos": [0, -100], "size": [200, 80]},
        "components": [{"type": "Image", "fillAmount": 0.25, "imageType": "Filled", "fillMethod": "Horizontal"},
                       {"type": "Button", "pressedScale": 0.9, "normalColor": "#FF0000"}]},
       {"name": "Grid", "components": [{"type": "GridLayoutGroup", "cellSize": [50, 60], "constraint": "FixedColumnCount",
                                         "constraintCount": 3, "padding": [1, 2, 3, 4]}]},
       {"name": "Slider", "components": [{"type": "Slider", "minValue": 1, "maxValue": 5, "value": 9,
                                           "wholeNumbers": true, "fillRect": "Fill", "handleRect": "Handle"}],
        "children": [{"name": "Fill", "components": [{"type": "Image"}]}]},
       {"name": "Check", "components": [{"type": "Image"}, {"type": "Toggle", "isOn": true, "graphic": "Mark",
                                         "group": ".."}],
        "children": [{"name": "Mark", "components": [{"type": "Image"}]}]},
       {"name": "View", "components": [{"type": "ScrollRect", "content": "Content", "horizontal": false,
                                         "movementType": "Clamped"}],
        "children": [{"name": "Content"}]}
     ]}
  ]
})";

TEST_F(UiTest, LayoutPropertiesConfigureTheWidgets) {
    auto asset = engine::Layout::Parse(kLayout, "test/Screen");
    ASSERT_TRUE(asset);
    // Must exist before Instantiate, because the messages checked further down are written while
    // the properties are applied.
    engine::LogCapture log;
    // Without a parent the canvas is itself the root. Find paths therefore start at "Panel", while
    // the logged paths begin with "Canvas".
    engine::GameObject* root = engine::Layout::Instantiate(*asset, nullptr);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetComponent<engine::Canvas>()->SortingOrder(), 2);
    EXPECT_EQ(root->GetComponent<engine::CanvasScaler>()->MatchWidthOrHeight(), 1.0f);

    auto* panelImage = root->Find("Panel")->GetComponent<engine::Image>();
    EXPECT_EQ(panelImage->Sprite(), "panel_bg");
    EXPECT_EQ(panelImage->Type(), engine::ImageType::Sliced);
    // The last hex pair, 99, is 153, and 153 / 255 = 0.6; the tolerance covers rounding in the
    // conversion.
    EXPECT_NEAR(panelImage->GetColor().b, 0.6f, 1e-3f);
    EXPECT_EQ(root->Find("Panel")->GetComponent<engine::CanvasGroup>()->Alpha(), 0.5f);

    auto* title = root->Find("Panel/Title")->GetComponent<engine::Text>();
    EXPECT_EQ(title->GetText(), "Bet");
    EXPECT_EQ(title->FontSize(), 30);
    EXPECT_EQ(title->Style(), engine::FontStyle::Bold);
    EXPECT_EQ(title->Alignment(), engine::TextAnchor::MiddleCenter);
    // The layout gives three numbers only, so the fourth, alpha, comes out as 1.
    EXPECT_EQ(title->GetColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_FALSE(title->BestFit());  // "yes" is not a boolean: logged, default kept
    EXPECT_TRUE(log.Contains("\"bestFit\" of Text on Canvas/Panel/Title is not true or false"));

    auto* play = root->Find("Panel/PlayBtn");
    EXPECT_EQ(play->GetComponent<engine::Image>()->FillAmount(), 0.25f);
    EXPECT_EQ(play->GetComponent<engine::Image>()->GetFillMethod(), engine::FillMethod::Horizontal);
    auto* button = play->GetComponent<engine::Button>();
    EXPECT_EQ(button->PressedScale(), 0.9f);
    // The layout names no target graphic, so the button has taken the image on its own node.
    EXPECT_EQ(button->TargetGraphic(), play->GetComponent<engine::Image>());
    EXPECT_FALSE(button->IsInteractable());  // the panel's group says no

    auto* grid = root->Find("Panel/Grid")->GetComponent<engine::GridLayoutGroup>();
    EXPECT_EQ(grid->cellSize, (engine::Vector2{50, 60}));
    EXPECT_EQ(grid->constraint, engine::GridLayoutGroup::Constraint::FixedColumnCount);
    // Reads the last of the four padding numbers, which would differ if the array were taken in
    // another order.
    EXPECT_EQ(grid->padding.bottom, 4);

    auto* slider = root->Find("Panel/Slider")->GetComponent<engine::Slider>();
    // The layout asks for 9 in a range of 1 to 5, so the upper end is kept.
    EXPECT_EQ(slider->Value(), 5.0f);  // clamped to the range
    EXPECT_EQ(slider->FillRect(), &root->Find("Panel/Slider/Fill")->Rect());
    // A reference that finds nothing leaves the pointer null and is logged, while the slider's
    // other properties still apply, as its value and fill show.
    EXPECT_EQ(slider->HandleRect(), nullptr);
    EXPECT_TRUE(log.Contains("\"handleRect\" of Slider on Canvas/Panel/Slider names no node \"Handle\""));

    auto* toggle = root->Find("Panel/Check")->GetComponent<engine::Toggle>();
    EXPECT_TRUE(toggle->IsOn());
    // Looked up through the base class Graphic, which finds the node's Image.
    EXPECT_EQ(toggle->CheckGraphic(), root->Find("Panel/Check/Mark")->GetComponent<engine::Graphic>());
    // ".." leads from the check box to its parent, the panel, and the property resolves to the
    // ToggleGroup there and not to the node itself.
    EXPECT_EQ(toggle->Group(), root->Find("Panel")->GetComponent<engine::ToggleGroup>());
    EXPECT_TRUE(toggle->Group()->AllowSwitchOff());

    auto* scroll = root->Find("Panel/View")->GetComponent<engine::ScrollRect>();
    // Expects the address of the very rectangle on the child node: the scroll view refers to it
    // and holds no copy.
    EXPECT_EQ(scroll->Content(), &root->Find("Panel/View/Content")->Rect());
    EXPECT_FALSE(scroll->horizontal);
    EXPECT_EQ(scroll->movementType, engine::ScrollRect::MovementType::Clamped);
}

TEST_F(UiTest, EveryWidgetIsRegisteredUnderItsClassName) {
    // A new widget needs its name added here to be covered. The list is written out by hand, so a
    // missing registration shows up as a failure and not as a shorter loop.
    for (const char* name : {"Canvas", "CanvasScaler", "CanvasGroup", "Image", "RawImage", "Text", "Shadow", "Outline",
                             "Button", "Toggle", "ToggleGroup", "Slider", "Scrollbar", "InputField", "Dropdown",
                             "ScrollRect", "EventTrigger", "Mask", "RectMask2D", "HorizontalLayoutGroup",
                             "VerticalLayoutGroup", "GridLayoutGroup", "LayoutElement", "ContentSizeFitter"}) {
        auto component = engine::ComponentRegistry::Create(name);
        // Fatal, since the next line dereferences the component; the message tells which name
        // failed.
        ASSERT_TRUE(component) << name;
        // Goes from name to object and back, which catches a class registered under another one's
        // name.
        EXPECT_EQ(component->TypeName(), name);
    }
}

}  // namespace
}  // namespace ui_test
