// The snap-scroll components: their snap positions, the nearest position to a release, and the
// settle after a drag, in the developer scene "meta:snap" (a gliding row of seven 200-wide cards
// 20 apart, an eased row of seven 180-wide cards 20 apart, an eased column of seven 90-high rows
// 10 apart).
#include <gtest/gtest.h>

#include <vector>

#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/input/EventData.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/widgets/CenterOnChild.h"
#include "lobby/widgets/HorizontalCenterOnChild.h"
#include "lobby/widgets/SnapPositions.h"
#include "lobby/widgets/VerticalCenterOnChild.h"
#include "tests/lobby/meta/MetaTestSupport.h"

using lobby::SnapPositions;

namespace meta_test {
namespace {

// The gliding list doubles both ends: seven children with a step of 220 run from 0 to -(7 - 3) *
// 220 = -880, and three children or fewer give three zeros. The eased row starts at its first
// position, doubles only the last and is one entry shorter than its children. The column counts
// upwards, one entry a child with no doubles, and is empty for none.
TEST(SnapPositions, ListsOnePositionPerChildWithTheEndsPairedAsEachComponentNeeds) {
    struct Case {
        const char* what;
        std::vector<float> got, expected;
    } cases[] = {
        {"gliding, 7 children", SnapPositions::Gliding(7, 220), {0, 0, -220, -440, -660, -880, -880}},
        {"gliding, 4 children", SnapPositions::Gliding(4, 100), {0, 0, -100, -100}},
        {"gliding, 3 children", SnapPositions::Gliding(3, 100), {0, 0, 0}},
        {"gliding, none", SnapPositions::Gliding(0, 100), {0, 0, 0}},
        {"eased row, 7 children", SnapPositions::EasedHorizontal(7, 10, 200), {10, -190, -390, -590, -790, -790}},
        {"eased row, 3 children", SnapPositions::EasedHorizontal(3, 10, 200), {10, 10}},
        {"eased column, 3 children", SnapPositions::EasedVertical(3, -5, 100), {-5, 95, 195}},
        {"eased column, none", SnapPositions::EasedVertical(0, 0, 100), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

// -330 is 110 from both -220 and -440 and goes to index 2, while -331 goes to 3. Where two entries
// are equal the first wins, so a release far past the end gives 5 and not 6.
TEST(SnapPositions, TheNearestWinsAndAHalfWayReleaseGoesToTheLowerIndex) {
    const std::vector<float> row = {0, 0, -220, -440, -660, -880, -880};
    struct Case {
        float at;
        bool paired;
        size_t expected;
    } cases[] = {
        {-300, true, 2}, {-330, true, 2}, {-331, true, 3}, {-110, true, 0}, {-2000, true, 5}, {500, true, 0},
        {-880, false, 5}, {-550, false, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(SnapPositions::Nearest(row, c.at, c.paired), c.expected) << c.at;
    // An empty list has no nearest entry, so callers have to test the result before using it as an
    // index.
    EXPECT_FALSE(SnapPositions::Nearest({}, 10, false));
}

TEST(SnapPositions, AnEasedStepCoversRateTimesFrameTimeOfTheDistanceAndArrivesWithinAHundredth) {
    // Starts as true so that the first check proves that the step writes the flag.
    bool arrived = true;
    // The share is 9 / 60 = 0.15, and 0.15 of 100 is 15.
    EXPECT_FLOAT_EQ(SnapPositions::EaseStep(0, 100, 9, 1.0f / 60, arrived), 15);
    EXPECT_FALSE(arrived);
    // A long frame never overshoots.
    EXPECT_FLOAT_EQ(SnapPositions::EaseStep(0, 100, 9, 0.5f, arrived), 100);
    EXPECT_TRUE(arrived);
    // With 0.005 left, the step still covers only 0.15 of it, 0.00075. It reports arrival because
    // the rest is under a hundredth, but does not jump to 100.
    EXPECT_NEAR(SnapPositions::EaseStep(99.995f, 100, 9, 1.0f / 60, arrived), 99.99575f, 1e-4f);
    EXPECT_TRUE(arrived);
}

class SnapScroll : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        OpenScene("snap");
        glide = Find(kGliding)->GetComponent<lobby::CenterOnChild>();
        eased = Find(kEased)->GetComponent<lobby::HorizontalCenterOnChild>();
        column = Find(kColumn)->GetComponent<lobby::VerticalCenterOnChild>();
        ASSERT_TRUE(glide && eased && column);
    }
    static engine::RectTransform& Content(const std::string& scroll) { return Find(scroll + "/Viewport/Content")->Rect(); }
    // Puts the content where a drag would have left it, keeping its height, so that a test only
    // has to send the end of the drag.
    static void SetLocalX(engine::RectTransform& rect, float x) {
        engine::Vector2 p = rect.LocalPosition();
        p.x = x;
        rect.SetLocalPosition(p);
    }

    inline static const std::string kGliding = "Canvas/UIRoot/SnapScroll/GlidingRow";
    inline static const std::string kEased = "Canvas/UIRoot/SnapScroll/EasedRow";
    inline static const std::string kColumn = "Canvas/UIRoot/SnapScroll/Column";
    engine::PointerEventData pointer;
    lobby::CenterOnChild* glide = nullptr;
    lobby::HorizontalCenterOnChild* eased = nullptr;
    lobby::VerticalCenterOnChild* column = nullptr;
};

TEST_F(SnapScroll, SetUpMakesTheGlidingViewClampedWithoutInertiaAndTheEasedOnesUnrestricted) {
    auto* glideView = Find(kGliding)->GetComponent<engine::ScrollRect>();
    EXPECT_EQ(glideView->movementType, engine::ScrollRect::MovementType::Clamped);
    EXPECT_FALSE(glideView->inertia);
    EXPECT_EQ(Find(kEased)->GetComponent<engine::ScrollRect>()->movementType, engine::ScrollRect::MovementType::Unrestricted);
    // The layout gives the step of 220 as the card width of 200 plus the gap of 20.
    EXPECT_EQ(glide->ChildrenPos(), (std::vector<float>{0, 0, -220, -440, -660, -880, -880}));
    ASSERT_EQ(eased->ChildrenPos().size(), 6u);
    // A card of 180 and a gap of 20 make 200, negative because the row's content moves left to
    // show later cards. The column below moves up, so its step of 90 + 10 is positive.
    EXPECT_FLOAT_EQ(eased->ChildrenPos()[1] - eased->ChildrenPos()[0], -200);
    ASSERT_EQ(column->ChildrenPos().size(), 7u);
    EXPECT_FLOAT_EQ(column->ChildrenPos()[1] - column->ChildrenPos()[0], 100);
}

TEST_F(SnapScroll, ReleasingTheGlidingRowGlidesToTheNearestCardInItsTimeAndReportsIt) {
    std::vector<int> reports;
    glide->AddOnCenter(lobby::CenterOnChild::OnCenterHandler::Lambda([&](int i) { reports.push_back(i); }));
    engine::RectTransform& content = Content(kGliding);
    // -300 is 80 away from card 2 at -220 and 140 away from card 3 at -440.
    SetLocalX(content, -300);
    glide->OnEndDrag(pointer);
    EXPECT_TRUE(glide->Centering());
    // The report comes with the release, before a single frame has run.
    EXPECT_EQ(reports, std::vector<int>{2});
    Engine().StepSeconds(0.2);
    EXPECT_GT(content.LocalPosition().x, -300);
    EXPECT_LT(content.LocalPosition().x, -220);
    // Brings the time to 0.35 seconds, by which the glide has ended exactly on the card and not
    // merely near it.
    Engine().StepSeconds(0.15);
    EXPECT_FLOAT_EQ(content.LocalPosition().x, -220);
    EXPECT_FALSE(glide->Centering());
}

TEST_F(SnapScroll, ADragDuringAGlideFreesScrollToWhileTheGlideStillEnds) {
    engine::RectTransform& content = Content(kGliding);
    SetLocalX(content, -300);
    glide->OnEndDrag(pointer);
    glide->ScrollTo(5);  // refused: a glide runs
    // A drag clears the centering state, which is what made ScrollTo refuse the call above.
    glide->OnDrag(pointer);
    EXPECT_FALSE(glide->Centering());
    // The handler is added only now, so the report of the first release is not in the list.
    std::vector<int> reports;
    glide->AddOnCenter(lobby::CenterOnChild::OnCenterHandler::Lambda([&](int i) { reports.push_back(i); }));
    glide->ScrollTo(4);
    EXPECT_EQ(reports, std::vector<int>{4});
    Engine().StepSeconds(0.5);
    EXPECT_FLOAT_EQ(content.LocalPosition().x, -660);
    // One report came as ScrollTo accepted the index, and a second one came while the frames ran.
    EXPECT_EQ(reports, (std::vector<int>{4, 4}));
}

TEST_F(SnapScroll, MovesByIndexIgnoreIndicesOutsideTheList) {
    engine::RectTransform& content = Content(kGliding);
    // LocationTo places the content at once, without a glide, so no frame is needed before the
    // check.
    glide->LocationTo(3);
    EXPECT_FLOAT_EQ(content.LocalPosition().x, -440);
    // -1 and 7 lie just outside the seven gliding positions, and also outside the six of the eased
    // row.
    for (int outside : {-1, 7}) {
        glide->LocationTo(outside);
        glide->ScrollTo(outside);
        eased->ScrollTo(outside);
        EXPECT_FLOAT_EQ(content.LocalPosition().x, -440);
        EXPECT_FALSE(glide->Centering());
        EXPECT_FALSE(eased->Centering());
    }
    // An index outside the list reads as 0 instead of reaching past the end.
    EXPECT_FLOAT_EQ(glide->GetChildrenPos(9), 0);
    // Aiming without moving, then moving.
    eased->LocationTo(2);
    EXPECT_FALSE(eased->Centering());
    EXPECT_FLOAT_EQ(eased->TargetPos(), eased->ChildrenPos()[2]);
    eased->ScrollTo(2);
    EXPECT_TRUE(eased->Centering());
}

TEST_F(SnapScroll, ReleasingAnEasedRowEasesOntoTheNearestChildAndStops) {
    engine::GameObject* reported = nullptr;
    eased->AddOnCenter(lobby::HorizontalCenterOnChild::OnCenterHandler::Lambda([&](engine::GameObject* c) { reported = c; }));
    engine::RectTransform& content = Content(kEased);
    const float x0 = eased->ChildrenPos()[0];
    // 330 is 70 short of the third position at 400 and 130 past the second at 200, so the third
    // card, CardC, is reported.
    content.SetAnchoredPosition({x0 - 330, content.AnchoredPosition().y});
    eased->OnEndDrag(pointer);
    ASSERT_NE(reported, nullptr);
    EXPECT_EQ(reported->Name(), "CardC");
    EXPECT_FLOAT_EQ(eased->TargetPos(), x0 - 400);
    Engine().StepFrames(1);
    const float firstStep = content.AnchoredPosition().x - (x0 - 330);
    // The first frame covers 9 / 60 = 0.15 of the remaining 70, about 10.5 units.
    EXPECT_NEAR(firstStep, -70 * 0.15f, 0.5f);
    Engine().StepSeconds(3);
    EXPECT_FALSE(eased->Centering());
    // Easing ends within a hundredth of the target, so an exact comparison would be too strict.
    EXPECT_NEAR(content.AnchoredPosition().x, x0 - 400, 0.01f);
}

TEST_F(SnapScroll, TheColumnSettlesOnARowAndADragStopsTheSettling) {
    engine::RectTransform& content = Content(kColumn);
    const float y0 = column->ChildrenPos()[0];
    // 260 lies between the rows at 200 and 300 and is nearer to 300.
    content.SetAnchoredPosition({content.AnchoredPosition().x, y0 + 260});
    column->OnEndDrag(pointer);
    EXPECT_FLOAT_EQ(column->TargetPos(), y0 + 300);
    // The drag comes before any frame, so the content must still be at 260 after five frames.
    column->OnDrag(pointer);
    Engine().StepFrames(5);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, y0 + 260);
}

TEST_F(SnapScroll, AComponentWithoutItsScrollViewOrLayoutGroupSaysSoAndStaysInert) {
    // The capture has to exist before the components are added, since they report the trouble
    // while being added.
    engine::LogCapture log;
    engine::GameObject* bare = engine::GameObject::Create("Bare", Find("Canvas/UIRoot"));
    auto* lonely = bare->AddComponent<lobby::CenterOnChild>();
    EXPECT_TRUE(log.Contains("CenterOnChild: no ScrollRect"));
    // With a scroll view in place, the next component gets past that check and fails on the layout
    // group. The first one does not pick the view up afterwards and stays inert.
    bare->AddComponent<engine::ScrollRect>();
    auto* noGroup = bare->AddComponent<lobby::VerticalCenterOnChild>();
    EXPECT_TRUE(log.Contains("has no layout group"));
    lonely->OnEndDrag(pointer);
    noGroup->OnEndDrag(pointer);
    EXPECT_FALSE(lonely->Centering());
    EXPECT_FALSE(noGroup->Centering());
    lonely->ScrollTo(0);
    EXPECT_FALSE(lonely->Centering());
}

}  // namespace
}  // namespace meta_test
