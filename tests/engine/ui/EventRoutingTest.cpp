/*
 * Drives taps, drags, scrolls and keys through the UI and checks which object receives them.
 * Pointer tests place overlapping objects around the canvas centre and count clicks, or record
 * notices by name to compare their order. The tests cover sorting, canvas groups, masks,
 * selection, a handler that throws and the look of a pressed button. Raw input set through
 * engine::Input takes effect when frames are stepped, so those tests step the engine before
 * checking.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {
using engine::UiTestDriver;
using engine::Vector2;

// Half of the 1334x750 reference size. Objects placed at offset {0, 0} are centred here, so a tap
// at kCentre plus an offset hits what was placed at that offset.
constexpr Vector2 kCentre{667, 375};

// Records every notice it receives, by name.
class Recorder : public engine::EventTrigger {
public:
    // Not owned. It is null until AddRecorder sets it, and Add drops notices that arrive before
    // then.
    std::vector<std::string>* log = nullptr;
    void OnPointerEnter(engine::PointerEventData&) override { Add("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Add("exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Add("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Add("up"); }
    void OnPointerClick(engine::PointerEventData&) override { Add("click"); }
    void OnInitializePotentialDrag(engine::PointerEventData&) override { Add("potential"); }
    void OnBeginDrag(engine::PointerEventData&) override { Add("begin"); }
    void OnDrag(engine::PointerEventData&) override { Add("drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Add("end"); }
    void OnDrop(engine::PointerEventData&) override { Add("drop"); }
    // The amount is cut to a whole number so that the entry compares as plain text.
    void OnScroll(engine::PointerEventData& d) override { Add("scroll " + std::to_string(static_cast<int>(d.scrollDelta.y))); }
    void OnSelect(engine::BaseEventData&) override { Add("select"); }
    void OnDeselect(engine::BaseEventData&) override { Add("deselect"); }
    void OnSubmit(engine::BaseEventData&) override { Add("submit"); }
    void OnCancel(engine::BaseEventData&) override { Add("cancel"); }

private:
    void Add(const std::string& what) {
        if (log) log->push_back(gameObject()->Name() + ":" + what);
    }
};

Recorder* AddRecorder(engine::GameObject* go, std::vector<std::string>* log) {
    auto* r = go->AddComponent<Recorder>();
    r->log = log;
    return r;
}

TEST_F(UiTest, TapClicksTheTopmostButtonOnly) {
    auto* canvas = MakeCanvas();
    int below = 0, above = 0;
    MakeButton(canvas, "Below", {0, 0}, {200, 100}, &below);
    MakeButton(canvas, "Above", {50, 0}, {200, 100}, &above);  // later sibling: drawn on top
    // Tap reports that the object was found, not that it got the click: it returns true here
    // although Above takes the tap, and false for the missing path below.
    ASSERT_TRUE(UiTestDriver::Tap("Canvas/Below"));            // its centre is covered by Above
    EXPECT_FALSE(UiTestDriver::IsTappable("Canvas/Below"));
    EXPECT_EQ(below, 0);
    EXPECT_EQ(above, 1);
    // Below spans x 567 to 767 and Above 617 to 817, so x = 577 lies on Below alone.
    UiTestDriver::TapAt(kCentre - Vector2{90, 0});  // only Below there
    EXPECT_EQ(below, 1);
    EXPECT_EQ(above, 1);
    EXPECT_FALSE(UiTestDriver::Tap("Canvas/Missing"));
}

TEST_F(UiTest, HigherSortingOrderWinsOverHierarchyOrder) {
    // Front is created first, so hierarchy order alone would favour Back; only the sorting order
    // can make Front win.
    auto* front = MakeCanvas("Front", 10);
    auto* back = MakeCanvas("Back", 0);  // later in the hierarchy, lower order
    int frontClicks = 0, backClicks = 0, nestedClicks = 0;
    MakeButton(front, "Btn", {0, 0}, {100, 100}, &frontClicks);
    MakeButton(back, "Btn", {0, 0}, {100, 100}, &backClicks);
    UiTestDriver::TapAt(kCentre);
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);

    // A nested canvas overriding sorting rises above the front canvas.
    auto* popup = MakeNode(back, "Popup", {0, 0}, {100, 100});
    auto* popupCanvas = popup->AddComponent<engine::Canvas>();
    popupCanvas->SetOverrideSorting(true);
    popupCanvas->SetSortingOrder(20);
    MakeButton(popup, "Btn", {0, 0}, {100, 100}, &nestedClicks);
    UiTestDriver::TapAt(kCentre);
    EXPECT_EQ(nestedClicks, 1);
    EXPECT_EQ(frontClicks, 1);
}

TEST_F(UiTest, CanvasGroupsGateRaycastsAndInteraction) {
    auto* canvas = MakeCanvas();
    int below = 0, inGroup = 0;
    MakeButton(canvas, "Below", {0, 0}, {300, 300}, &below);
    auto* panel = MakeNode(canvas, "Panel", {0, 0}, {300, 300});
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    auto* button = MakeButton(panel, "Btn", {0, 0}, {100, 100}, &inGroup);

    group->SetBlocksRaycasts(false);  // the tap passes through to what lies behind
    UiTestDriver::TapAt(kCentre);
    EXPECT_EQ(inGroup, 0);
    EXPECT_EQ(below, 1);

    group->SetBlocksRaycasts(true);
    group->SetInteractable(false);  // hit, but the button ignores it and nothing behind gets it
    // The button's own flag is still on here, so IsInteractable must take the group's state into
    // account.
    EXPECT_FALSE(button->IsInteractable());
    UiTestDriver::TapAt(kCentre);
    EXPECT_EQ(inGroup, 0);
    EXPECT_EQ(below, 1);

    group->SetInteractable(true);
    // The reverse case: the group allows interaction and the button's own flag blocks it. The
    // button still absorbs the tap, so Below stays at 1.
    button->SetInteractable(false);
    UiTestDriver::TapAt(kCentre);
    EXPECT_EQ(inGroup, 0);
    EXPECT_EQ(below, 1);

    button->SetInteractable(true);
    UiTestDriver::TapAt(kCentre);
    EXPECT_EQ(inGroup, 1);
}

TEST_F(UiTest, RaycastTargetOffAndMasksLetPointsThrough) {
    auto* canvas = MakeCanvas();
    int below = 0, clipped = 0;
    MakeButton(canvas, "Below", {0, 0}, {600, 300}, &below);
    auto* label = MakeImage(canvas, "Label", {0, 0}, {600, 300});
    // Label covers Below completely and comes later, so it would swallow the first tap if it were
    // still a raycast target.
    label->SetRaycastTarget(false);
    auto* view = MakeNode(canvas, "View", {0, 0}, {100, 100});
    view->AddComponent<engine::RectMask2D>();
    MakeButton(view, "Wide", {0, 0}, {600, 100}, &clipped);  // sticks out of the mask

    // x = 867 is inside Wide (367 to 967) but outside the mask (617 to 717), so the tap falls
    // through to Below.
    UiTestDriver::TapAt(kCentre + Vector2{200, 0});  // outside the mask: Wide is not hit there
    EXPECT_EQ(clipped, 0);
    EXPECT_EQ(below, 1);
    UiTestDriver::TapAt(kCentre);
    EXPECT_EQ(clipped, 1);
}

TEST_F(UiTest, NoticesArriveInOrderAndClickNeedsReleaseOverThePressedObject) {
    auto* canvas = MakeCanvas();
    std::vector<std::string> log;
    AddRecorder(MakeImage(canvas, "A", {-100, 0}, {100, 100})->gameObject(), &log);
    AddRecorder(MakeImage(canvas, "B", {100, 0}, {100, 100})->gameObject(), &log);

    UiTestDriver::TapAt(kCentre - Vector2{100, 0});
    // Compares the whole log, so an extra notice fails the test as well as a missing or misplaced
    // one.
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:potential", "A:up", "A:click"}));

    // Pressed on A, released on B: A gets its drag, B the drop, nobody a click.
    log.clear();
    UiTestDriver::Drag(kCentre - Vector2{100, 0}, kCentre + Vector2{100, 0}, 4);
    // Captures the log by reference and so sees its current content. The drag is checked by
    // presence only, which leaves the order and the number of drag notices open.
    const auto has = [&](const std::string& s) { return std::find(log.begin(), log.end(), s) != log.end(); };
    EXPECT_TRUE(has("A:begin"));
    EXPECT_TRUE(has("A:drag"));
    EXPECT_TRUE(has("A:end"));
    EXPECT_TRUE(has("B:drop"));
    EXPECT_TRUE(has("A:exit"));
    EXPECT_TRUE(has("B:enter"));
    EXPECT_FALSE(has("A:click"));
    EXPECT_FALSE(has("B:click"));

    log.clear();
    UiTestDriver::ScrollAt(kCentre + Vector2{100, 0}, 1.0f);
    // One unit of scroll arrives as a delta of 40. The drag ended at this same point, so the
    // pointer is already over B and no enter notice precedes the scroll.
    EXPECT_EQ(log, (std::vector<std::string>{"B:scroll 40"}));
}

TEST_F(UiTest, KeysGoToTheSelectedObject) {
    auto* canvas = MakeCanvas();
    std::vector<std::string> log;
    AddRecorder(MakeImage(canvas, "A", {0, 0}, {100, 100})->gameObject(), &log);
    int clicks = 0;
    auto* button = MakeButton(canvas, "Btn", {300, 0}, {100, 100}, &clicks);

    auto* a = canvas->Find("A");
    engine::EventSystem::Current()->SetSelectedGameObject(a);
    // Selecting notifies at once, with no frame stepped. The log is then cleared so that the next
    // check sees only what the keys caused.
    EXPECT_EQ(log, (std::vector<std::string>{"A:select"}));
    log.clear();
    engine::Input::PressKey({engine::Key::Return});
    engine::Input::PressKey({engine::Key::Escape});
    // Both keys are pressed before this single frame, which must deliver submit and cancel alike.
    Engine().StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A:submit", "A:cancel"}));

    button->Select();
    // Selecting the button deselects A immediately, again without a frame.
    EXPECT_EQ(log.back(), "A:deselect");
    engine::Input::PressKey({engine::Key::Return});
    Engine().StepFrames(1);
    // Return on a selected button counts as a click, with no pointer involved.
    EXPECT_EQ(clicks, 1);
}

// Sits beside a Button on the same object, so that one click reaches both a failing handler and a
// working one.
class Thrower : public engine::EventTrigger {
public:
    void OnPointerClick(engine::PointerEventData&) override { throw std::runtime_error("boom"); }
};

TEST_F(UiTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    auto* canvas = MakeCanvas();
    int clicks = 0;
    auto* button = MakeButton(canvas, "Btn", {0, 0}, {100, 100}, &clicks);
    button->gameObject()->AddComponent<Thrower>();
    // Must exist before the tap in order to catch the message that the tap logs.
    engine::LogCapture log;
    UiTestDriver::Tap("Canvas/Btn");
    EXPECT_EQ(clicks, 1);
    // The entry names the object by its full path and ends with the exception's text, and it must
    // appear exactly once.
    EXPECT_EQ(log.Count("UI event handler on Canvas/Btn failed: boom"), 1);
}

TEST_F(UiTest, PressedButtonLooksDarkerAndSmaller) {
    auto* canvas = MakeCanvas();
    auto* button = MakeButton(canvas, "Btn", {0, 0}, {200, 100});
    engine::Input::SetPointerPosition(kCentre);
    engine::Input::SetPointerDown(true);
    Engine().StepFrames(10);  // past the tint's fade
    EXPECT_TRUE(button->IsPressed());
    const auto& list = ui_->FrameDrawList();
    // The button has no label, so its image is the only item; a wrong count stops the test before
    // items[0] is read.
    ASSERT_EQ(list.items.size(), 1u);
    const auto& item = list.items[0];
    // Pressing scales the button to 0.95: 200 becomes 190 wide and 100 becomes 95 high. Half of
    // 190 is the 95 subtracted from the centre below.
    EXPECT_NEAR(item.corners[2].x - item.corners[0].x, 200 * 0.95f, 0.01f);
    EXPECT_NEAR(item.corners[2].y - item.corners[0].y, 100 * 0.95f, 0.01f);
    EXPECT_NEAR(item.corners[0].x, 667 - 95, 0.01f);  // scaled about the button's centre
    EXPECT_LT(item.color.r, 0.9f);
    engine::Input::SetPointerDown(false);
    Engine().StepFrames(10);
    // The list is fetched again because more frames have run since the release, and the width must
    // be back to the full 200.
    EXPECT_NEAR(ui_->FrameDrawList().items[0].corners[2].x - ui_->FrameDrawList().items[0].corners[0].x, 200, 0.01f);
}

}  // namespace
}  // namespace ui_test
