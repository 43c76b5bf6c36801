/*
 * Drives toggles, a slider, an input field, a dropdown and a scroll view with simulated taps,
 * drags, wheel turns and keys, then checks their state and the events they raise. Each test builds
 * its widgets in code on a canvas, hooks listeners that record into local lists or counters, and
 * sends input at screen points worked out from the screen centre. Pointer results are mostly
 * checked straight after the driver call, whereas typed text and keys are queued in Input and need
 * a stepped frame before the field has handled them. Fades, inertia and spring-back also need
 * stepped time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventSystem.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {
using engine::UiTestDriver;
using engine::Vector2;

// Half of the 1334 x 750 reference screen. At that size one canvas unit is one pixel, so an offset
// from the canvas centre can be added directly to get a tap point, with y growing upwards.
constexpr Vector2 kCentre{667, 375};

class WidgetTest : public UiTest {
protected:
    // Builds an 80 x 80 toggle with a smaller check mark as its child and logs each change as "A
    // on" or "A off". The listener keeps the raw log pointer, so the log must outlive any change
    // of the toggle.
    engine::Toggle* MakeToggle(engine::GameObject* parent, const std::string& name, Vector2 centre,
                               std::vector<std::string>* log) {
        auto* image = MakeImage(parent, name, centre, {80, 80});
        auto* toggle = image->gameObject()->AddComponent<engine::Toggle>();
        auto* check = MakeImage(image->gameObject(), "Check", {0, 0}, {40, 40});
        // The check mark lies over the middle of the toggle, so it is taken out of hit testing and
        // a tap there lands on the toggle's own image.
        check->SetRaycastTarget(false);
        toggle->SetCheckGraphic(check);
        // The name is captured by value because the parameter is a reference that may be gone when
        // the toggle changes.
        toggle->onValueChanged += engine::Delegate<void(bool)>::Lambda(
            [log, name](bool on) { log->push_back(name + (on ? " on" : " off")); });
        return toggle;
    }
};

TEST_F(WidgetTest, ToggleGroupKeepsOneOnAndRefusesSwitchOff) {
    auto* canvas = MakeCanvas();
    auto* groupObject = MakeNode(canvas, "Group", {0, 0}, {400, 100});
    auto* group = groupObject->AddComponent<engine::ToggleGroup>();
    std::vector<std::string> log;
    auto* a = MakeToggle(groupObject, "A", {-100, 0}, &log);
    auto* b = MakeToggle(groupObject, "B", {100, 0}, &log);
    a->SetGroup(group);
    b->SetGroup(group);
    Engine().StepFrames(1);  // the group starts: with switch-off refused, the first toggle goes on
    EXPECT_TRUE(a->IsOn());
    EXPECT_FALSE(b->IsOn());

    // Drops what was logged while the group was set up, so the next check sees only the events of
    // the tap.
    log.clear();
    UiTestDriver::TapAt(kCentre + Vector2{100, 0});
    EXPECT_TRUE(b->IsOn());
    EXPECT_FALSE(a->IsOn());
    // The order counts: the toggle being replaced reports off before the new one reports on.
    EXPECT_EQ(log, (std::vector<std::string>{"A off", "B on"}));
    // The check mark of the switched-off toggle fades out.
    Engine().StepFrames(10);
    // Ten frames are enough for the fade to finish, so the alpha can be compared exactly with 0
    // and 1.
    EXPECT_EQ(a->CheckGraphic()->Tint().a, 0.0f);
    EXPECT_EQ(b->CheckGraphic()->Tint().a, 1.0f);

    UiTestDriver::TapAt(kCentre + Vector2{100, 0});  // the on toggle cannot be switched off
    EXPECT_TRUE(b->IsOn());

    // The same tap that was refused a moment ago now switches B off and leaves the group with no
    // toggle on.
    group->SetAllowSwitchOff(true);
    UiTestDriver::TapAt(kCentre + Vector2{100, 0});
    EXPECT_FALSE(b->IsOn());
    EXPECT_FALSE(group->AnyTogglesOn());

    log.clear();
    // The state changes but the listener is not called, so the log stays empty.
    a->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(a->IsOn());
    EXPECT_TRUE(log.empty());
}

TEST_F(WidgetTest, SliderFollowsPressAndDragWithinItsRange) {
    auto* canvas = MakeCanvas();
    auto* sliderObject = MakeImage(canvas, "Slider", {0, 0}, {400, 40})->gameObject();
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    auto* area = MakeNode(sliderObject, "Fill Area", {0, 0}, {0, 0});
    // Anchored to all four corners with a zero size delta, the area is exactly as large as the
    // slider, so the fill's anchors measure fractions of the whole slider.
    area->Rect().SetAnchors({0, 0}, {1, 1});
    auto* fill = MakeImage(area, "Fill", {0, 0}, {0, 0});
    fill->SetRaycastTarget(false);
    fill->transform().SetSizeDelta({0, 0});
    slider->SetFillRect(&fill->transform());
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->onValueChanged += engine::Delegate<void(float)>::Lambda([&](float v) { values.push_back(v); });

    // The slider is 400 wide around the centre, so its left end is 200 units to the left. A tap
    // 100 to the right is 300 / 400 = 0.75 along, which is 7.5 in the range 0 to 10.
    UiTestDriver::TapAt(kCentre + Vector2{100, 0});  // three quarters along
    EXPECT_EQ(slider->Value(), 8.0f);                  // 7.5 rounded
    EXPECT_EQ(values, (std::vector<float>{8.0f}));
    // The fill is sized through its anchor and follows the rounded value: 8 / 10 = 0.8, not the
    // 0.75 that was tapped.
    EXPECT_FLOAT_EQ(fill->transform().AnchorMax().x, 0.8f);

    // The drag ends 200 units beyond the left end, and the value stops at the minimum.
    UiTestDriver::Drag(kCentre + Vector2{100, 0}, kCentre - Vector2{400, 0});  // past the left end
    EXPECT_EQ(slider->Value(), 0.0f);

    // Sets 4 silently, so the next call is a real change from 4. The 99 is clamped to the maximum,
    // and the listener is given 10 rather than 99.
    slider->SetValueWithoutNotify(4);
    slider->SetValue(99);
    EXPECT_EQ(slider->Value(), 10.0f);
    EXPECT_EQ(values.back(), 10.0f);
}

TEST_F(WidgetTest, InputFieldEditsTypedTextAndEndsEdit) {
    auto* canvas = MakeCanvas();
    auto* fieldObject = MakeImage(canvas, "Field", {0, 0}, {300, 60})->gameObject();
    auto* field = fieldObject->AddComponent<engine::InputField>();
    auto* text = MakeNode(fieldObject, "Text", {0, 0}, {280, 50})->AddComponent<engine::Text>();
    field->SetTextComponent(text);
    // The limit counts characters, not bytes: "héllo" fits although it takes six bytes in UTF-8.
    field->SetCharacterLimit(5);
    std::vector<std::string> ended, changed;
    field->onEndEdit += engine::Delegate<void(const std::string&)>::Lambda([&](const std::string& s) { ended.push_back(s); });
    field->onValueChanged +=
        engine::Delegate<void(const std::string&)>::Lambda([&](const std::string& s) { changed.push_back(s); });

    UiTestDriver::TapAt(kCentre);
    EXPECT_TRUE(field->IsFocused());
    // The text only waits in the input queue here; the frame stepped next lets the focused field
    // take it.
    engine::Input::AddText("héllo world");  // cut to five characters
    Engine().StepFrames(1);
    EXPECT_EQ(field->GetText(), "héllo");
    EXPECT_EQ(text->GetText(), "héllo");
    engine::Input::PressKey({engine::Key::Backspace});
    Engine().StepFrames(1);
    EXPECT_EQ(field->GetText(), "héll");
    // Return ends the edit without changing the text, so the end event carries "héll" and the last
    // change event is still the one from Backspace.
    engine::Input::PressKey({engine::Key::Return});
    Engine().StepFrames(1);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"héll"}));
    EXPECT_EQ(changed.back(), "héll");

    // Escape ends the edit with the text it had when focused.
    UiTestDriver::TapAt(kCentre);
    // With four characters in the field the "x" fits within the limit, so the Escape below has a
    // real change to undo.
    engine::Input::AddText("x");
    Engine().StepFrames(1);
    engine::Input::PressKey({engine::Key::Escape});
    Engine().StepFrames(1);
    EXPECT_EQ(field->GetText(), "héll");
    EXPECT_EQ(ended.back(), "héll");

    // Tapping elsewhere also ends the edit.
    UiTestDriver::TapAt(kCentre);
    // Unlike Escape, losing focus keeps what was typed, so the end event reports "héllo".
    engine::Input::AddText("o");
    Engine().StepFrames(1);
    UiTestDriver::TapAt({10, 10});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended.back(), "héllo");
}

TEST_F(WidgetTest, DropdownListChoosesAnOptionAndClosesOnOutsideTap) {
    auto* canvas = MakeCanvas();
    auto* ddObject = MakeImage(canvas, "Dropdown", {0, 100}, {200, 40})->gameObject();
    auto* dropdown = ddObject->AddComponent<engine::Dropdown>();
    auto* caption = MakeNode(ddObject, "Label", {0, 0}, {200, 40})->AddComponent<engine::Text>();
    dropdown->SetCaptionText(caption);
    dropdown->AddOptions({"Easy", "Normal", "Hard"});
    std::vector<int> values;
    // The listener is added after the options, so the list records only what the taps choose and
    // not the filling of the dropdown.
    dropdown->onValueChanged += engine::Delegate<void(int)>::Lambda([&](int v) { values.push_back(v); });
    EXPECT_EQ(caption->GetText(), "Easy");

    ASSERT_TRUE(UiTestDriver::Tap("Canvas/Dropdown"));
    // The dropdown is centred 100 above the canvas centre and is 40 high, so its lower edge is at
    // 80. The third item's centre is two and a half items, or 100 units, below that, at -20.
    ASSERT_TRUE(dropdown->IsExpanded());
    // Items hang below the dropdown, 40 units each: the third is centred 100 units lower.
    UiTestDriver::TapAt(kCentre + Vector2{0, 100 - 20 - 100});
    EXPECT_FALSE(dropdown->IsExpanded());
    // Values are zero-based indices, so the third option is 2.
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(caption->GetText(), "Hard");
    EXPECT_EQ(values, (std::vector<int>{2}));

    UiTestDriver::Tap("Canvas/Dropdown");
    UiTestDriver::TapAt({20, 20});  // the blocker takes the tap and closes the list
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
}

// A vertical scroll view: a 300-high viewport over a 1000-high content holding a button.
class ScrollViewTest : public UiTest {
protected:
    // Hangs the content from the top of the viewport, so its anchored y tells how far it is
    // scrolled: 0 at the top and 1000 - 300 = 700 at the bottom. The tests below rely on these
    // numbers.
    void SetUp() override {
        UiTest::SetUp();
        auto* canvas = MakeCanvas();
        auto* view = MakeImage(canvas, "Scroll View", {0, 0}, {300, 300})->gameObject();
        view->AddComponent<engine::RectMask2D>();
        scroll = view->AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        auto* contentObject = MakeNode(view, "Content", {0, 0}, {300, 1000});
        content = &contentObject->Rect();
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        // The content now stretches with its parent horizontally, so the x size delta is an
        // addition to the parent's width. Keeping the 300 given at creation would make it 600
        // wide.
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        button = MakeButton(contentObject, "Btn", {0, -150}, {200, 100}, &clicks);
        // Measured from the top of the content, the button spans 100 to 200 units down.
        // Unscrolled, that puts it in the middle of the 300-high viewport, right under kCentre.
        button->transform().SetAnchors({0.5f, 1}, {0.5f, 1});
        Engine().StepFrames(1);
    }
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    engine::Button* button = nullptr;
    // The button's click listener holds a pointer to this counter, so it lives in the fixture as
    // long as the test runs.
    int clicks = 0;
};

TEST_F(ScrollViewTest, DragStartingOnAButtonScrollsAndDoesNotClick) {
    ASSERT_TRUE(UiTestDriver::IsTappable("Canvas/Scroll View/Content/Btn"));
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);  // at the top
    // Starts 25 above the centre, which is still on the button, and moves up 200 in ten steps. The
    // scroll view takes the gesture over, so the button ends up neither clicked nor pressed.
    UiTestDriver::Drag(kCentre + Vector2{0, 25}, kCentre + Vector2{0, 225}, 10);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(content->AnchoredPosition().y, 150.0f);
    EXPECT_FALSE(button->IsPressed());

    // The position at release is kept to show that the content moves on with no pointer down.
    const float released = content->AnchoredPosition().y;
    EXPECT_GT(scroll->Velocity().y, 0.0f);
    Engine().StepFrames(3);
    EXPECT_GT(content->AnchoredPosition().y, released);  // inertia carries it on
    Engine().StepSeconds(5);
    EXPECT_EQ(scroll->Velocity().y, 0.0f);  // and it comes to rest
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 1.0f);

    // A tap (no movement) on the button still clicks it.
    scroll->SetVerticalNormalizedPosition(1.0f);
    // Scrolled by more than 150, the button's centre had left the viewport. Going back to the top
    // brings it under the centre again, so that it can be tapped.
    Engine().StepFrames(1);
    ASSERT_TRUE(UiTestDriver::Tap("Canvas/Scroll View/Content/Btn"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, ElasticContentSpringsBackAndClampedStopsAtTheEdge) {
    // Pull the content down past its top edge.
    UiTestDriver::Drag(kCentre, kCentre - Vector2{0, 200}, 5);
    const float pulled = content->AnchoredPosition().y;
    EXPECT_LT(pulled, 0.0f);
    // A drag beyond the edge must give some movement, but less than the 200 units the pointer
    // travelled.
    EXPECT_GT(pulled, -200.0f);  // rubber band: it follows less than the pointer
    Engine().StepSeconds(2);
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 0.5f);

    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    UiTestDriver::Drag(kCentre, kCentre - Vector2{0, 200}, 5);
    // The same pull that stretched the elastic view leaves clamped content at its edge at once,
    // with no spring-back to wait for.
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.0f);  // the bottom end
    EXPECT_NEAR(content->AnchoredPosition().y, 700.0f, 1e-3f);
}

TEST_F(ScrollViewTest, LinkedScrollbarShowsAndMovesThePosition) {
    auto* view = scroll->gameObject();
    auto* barObject = MakeImage(view, "Scrollbar", {160, 0}, {20, 300})->gameObject();
    auto* bar = barObject->AddComponent<engine::Scrollbar>();
    // With this direction a bar value of 1 is the top, the same sense as the view's vertical
    // normalized position.
    bar->SetDirection(engine::Scrollbar::Direction::BottomToTop);
    auto* area = MakeNode(barObject, "Sliding Area", {0, 0}, {0, 0});
    area->Rect().SetAnchors({0, 0}, {1, 1});
    auto* handle = MakeImage(area, "Handle", {0, 0}, {0, 0});
    bar->SetHandleRect(&handle->transform());
    scroll->SetVerticalScrollbar(bar);
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    content->SetAnchoredPosition({0, 350});  // halfway
    Engine().StepFrames(1);
    // The handle size is the visible share, 300 / 1000 = 0.3, and the value is 350 / 700 = 0.5.
    // The handle's lower edge is then at 0.5 x (1 - 0.3) = 0.35 of the sliding area.
    EXPECT_NEAR(bar->Size(), 0.3f, 1e-4f);
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-4f);
    EXPECT_NEAR(handle->transform().AnchorMin().y, 0.35f, 1e-4f);

    // The link works the other way too: setting the bar moves the content straight away, without a
    // frame in between.
    bar->SetValue(1.0f);  // the top
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1e-3f);
}

TEST_F(ScrollViewTest, WheelScrollsAndReportsTheNewPosition) {
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    std::vector<Vector2> reported;
    scroll->onValueChanged += engine::Delegate<void(Vector2)>::Lambda([&](Vector2 p) { reported.push_back(p); });
    UiTestDriver::ScrollAt(kCentre, -2.0f);  // wheel turned down: the content moves up
    // Two wheel units move the content 80, so one unit is 40 canvas units here.
    EXPECT_NEAR(content->AnchoredPosition().y, 80.0f, 1e-3f);
    ASSERT_FALSE(reported.empty());
    // The reported position is 1 at the top and falls as the view scrolls down: 1 - 80 / 700 is
    // about 0.886.
    EXPECT_NEAR(reported.back().y, 1.0f - 80.0f / 700.0f, 1e-4f);
}

}  // namespace
}  // namespace ui_test
