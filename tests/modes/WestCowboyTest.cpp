// The West Cowboy card and its lasso rig on a bench round: targets queue throws, throws catch
// the card's other cells one at a time, the fifth throw wins; the rig's angles; the tips demo;
// and one whole round through the play screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"
#include "modes/westcowboy/CowBoyLassoaInfo.h"
#include "modes/westcowboy/GameCoreWestCowboy.h"
#include "modes/westcowboy/LC_CardCowBoy.h"
#include "modes/westcowboy/WestCowboyTips.h"
#include "screens/tips/StageTipsBase.h"
#include "tests/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

using modes::CowBoyLassoaInfo;
using modes::GameCoreWestCowboy;
using modes::LC_CardCowBoy;

// Card() has to run first: it builds the one-card bench whose rules and card 0 the other helpers
// read. The tests then daub through the card's views, let time pass, and compare the card's lists,
// throw counter and progress text with the state of the rules.
class WestCowboyTest : public ModeTest {
protected:
    LC_CardCowBoy* Card() {
        Bench(data::GameMode::WestCowboy, 1);
        return BenchCard<LC_CardCowBoy>(0);
    }
    // The cast is unchecked, so the bench must be running West Cowboy rules, which Card()
    // arranges.
    const std::vector<int>& Targets() const { return static_cast<GameCoreWestCowboy&>(*Rules()).TargetsOf(0); }
    // Positions come out in ascending order, so element 0 names the same cell on each call as long
    // as the targets stay the same. The tests rely on this when they daub NonTargets()[0] and look
    // it up again later.
    std::vector<int> NonTargets() const {
        std::vector<int> others;
        for (int pos = 0; pos < 25; ++pos)
            if (std::find(Targets().begin(), Targets().end(), pos) == Targets().end()) others.push_back(pos);
        return others;
    }
    // A daub of the cell at `pos` (found through the card: caught cells leave the board).
    void DaubAt(LC_CardCowBoy& card, int pos) {
        // A position without a view gets no click, but the half second still passes.
        if (core::LC_Cell* cell = card.CellViewAtPos(pos)) cell->OnForceClick();
        StepSeconds(0.5);
    }
    // Exactly one bingo is required, so a card that counted its win twice does not pass as won.
    bool Won() const { return Rules()->IsHitBingoCardLimit(0) && Rules()->GetBingoCount(0) == 1; }
    static std::string Progess(const LC_CardCowBoy& card) { return card.getLassnPropgessText->GetText(); }
};

TEST_F(WestCowboyTest, ADaubedTargetQueuesOneThrowThatCatchesAnotherCell) {
    LC_CardCowBoy* card = Card();
    ASSERT_TRUE(card);
    ASSERT_EQ(Targets().size(), 5u);
    // The 25 cells split into 5 targets and 20 cells a throw may catch. A daubed target takes one
    // entry from the first list, a throw takes one from the second.
    EXPECT_EQ(card->showlassoBackId.size(), 5u);
    EXPECT_EQ(card->lassoStates.size(), 20u);
    EXPECT_EQ(Progess(*card), "0/5");
    EXPECT_FALSE(card->cowBoyLassoaInfo->gameObject()->ActiveSelf()) << "the rig shows only during a throw";

    CallBall(0);  // the mode has no ball handler: an interval without a ball changes nothing
    DaubAt(*card, NonTargets()[0]);
    EXPECT_TRUE(card->clickRightCellCreatLasso.empty()) << "a non-target queues nothing";
    EXPECT_FALSE(card->CellViewAtPos(NonTargets()[0])->gameObject()->ActiveSelf()) << "every daub hides its cell";

    const int target = Targets()[0];
    DaubAt(*card, target);
    EXPECT_EQ(card->clickRightCellCreatLasso.size(), 1u);
    EXPECT_TRUE(CellAt(0, target)->banSelectInMode);
    EXPECT_EQ(card->showlassoBackId.size(), 4u);
    // Calls the handler straight away for a target that is already queued; the queue must not grow
    // to 2.
    card->OnCellNumberClickRight(card->CellViewAtPos(target), CellAt(0, target));
    EXPECT_LE(card->clickRightCellCreatLasso.size(), 1u) << "a target queues once";

    // The rig and the card's own cowboy take turns: the rig shows and the cowboy hides during the
    // throw, and the last checks of this test expect the reverse.
    ASSERT_TRUE(StepUntil([&] { return card->cowBoyLassoaInfo->gameObject()->ActiveSelf(); }, 3));
    EXPECT_FALSE(card->cowboyArmature->gameObject()->ActiveSelf()) << "the rig's cowboy throws";
    EXPECT_TRUE(card->cowBoyLassoaInfo->_lassoFace->gameObject()->ActiveInHierarchy()) << "its loop flies";
    EXPECT_FALSE(card->lassoFaceImage->gameObject()->ActiveSelf()) << "the card's own templates stay hidden";
    // Checked before the wait for the counter: the aimed cell leaves the list when the throw
    // starts, not when it is counted.
    EXPECT_EQ(card->lassoStates.size(), 19u) << "the caught cell left the list";
    ASSERT_TRUE(StepUntil([&] { return card->LassoCounter() == 1; }, 3));
    EXPECT_EQ(Progess(*card), "1/5");
    // The caught cell: never the hand-daubed one, awarded, and hidden inside the rig.
    int caught = -1;
    // With 19 of 20 entries left, one position is missing, so the search can match only that one.
    for (int pos : NonTargets())
        if (std::find(card->lassoStates.begin(), card->lassoStates.end(), pos) == card->lassoStates.end()) caught = pos;
    ASSERT_GE(caught, 0);
    EXPECT_NE(caught, NonTargets()[0]);
    EXPECT_TRUE(CellAt(0, caught)->Lighten);
    core::LC_Cell* caughtView = card->CellViewAtPos(caught);
    EXPECT_FALSE(caughtView->gameObject()->ActiveSelf());
    EXPECT_TRUE(caughtView->gameObject()->IsChildOf(card->cowBoyLassoaInfo->gameObject()));
    ASSERT_TRUE(StepUntil([&] { return card->cowboyArmature->gameObject()->ActiveSelf(); }, 1));
    EXPECT_FALSE(card->cowBoyLassoaInfo->gameObject()->ActiveSelf());
    EXPECT_FALSE(Won());
}

TEST_F(WestCowboyTest, FiveTargetsInARowThrowOneAfterAnotherAndTheFifthThrowWins) {
    LC_CardCowBoy* card = Card();
    ASSERT_TRUE(card);
    // Each daub lets 0.5 s pass, 2.5 s in all. The steps recorded below still begin with 0/5, so
    // no throw may have counted by then.
    for (int pos : Targets()) DaubAt(*card, pos);
    EXPECT_TRUE(card->showlassoBackId.empty());
    std::vector<std::string> steps;
    const double start = engine::Time::RealtimeSinceStartup();
    double fifthAt = 0;
    // The condition doubles as a recorder: at each poll it notes a changed progress text and the
    // time the counter first shows 5, and it ends the wait on the win.
    ASSERT_TRUE(StepUntil([&] {
        const std::string shown = Progess(*card);
        if (steps.empty() || steps.back() != shown) steps.push_back(shown);
        if (card->LassoCounter() == 5 && fifthAt == 0) fifthAt = engine::Time::RealtimeSinceStartup() - start;
        return Won();
    }, 25));
    EXPECT_EQ(steps, (std::vector<std::string>{"0/5", "1/5", "2/5", "3/5", "4/5", "5/5"}));
    // 1.38 + 2 = 3.38 s a throw, so four throws make 13.52 s that must pass before the fifth one
    // counts.
    EXPECT_GT(fifthAt, 4 * 3.38) << "each throw costs 1.38 s + 2 s";
    EXPECT_TRUE(card->isBingoForTips);
    // Five catches out of 20 cells leave 15.
    EXPECT_EQ(card->lassoStates.size(), 15u);
    StepSeconds(1);
    card->CheckBingo(true);
    EXPECT_EQ(Rules()->GetBingoCount(0), 1) << "the card wins once";
}

TEST_F(WestCowboyTest, OnlyAForcedBingoWinsBeforeTheFifthThrow) {
    struct Case {
        const char* name;
        bool rocket;
    };
    for (const Case& c : {Case{"rocket", true}, Case{"DirectBingo", false}}) {
        LC_CardCowBoy* card = Card();
        ASSERT_TRUE(card) << c.name;
        // An unforced check with no throw counted leaves the card open. Both forced routes below
        // then win while the counter is still 0.
        card->CheckBingo(false);
        EXPECT_FALSE(Rules()->IsHitBingoCardLimit(0)) << c.name;
        if (c.rocket) card->ForceClickCellToRandBingo();
        else card->OnCellGetForceBingo(card->CellViewAtPos(NonTargets()[0]), CellAt(0, NonTargets()[0]));
        EXPECT_TRUE(Won()) << c.name;
        EXPECT_EQ(card->LassoCounter(), 0) << c.name;
        // The page goes away and one step runs before the next case builds its own bench, so that
        // case starts on a card without a bingo.
        engine::Object::DestroyImmediate(page_);
        Step();
    }
}

TEST_F(WestCowboyTest, TheAimSkipsDaubedCellsAndFallsBackToAShownAgainOne) {
    LC_CardCowBoy* card = Card();
    ASSERT_TRUE(card);
    // A copy, because asking for an aim removes entries from the card's list.
    const std::vector<int> order = card->lassoStates;
    modes::ModeCard::HideCell(card->CellViewAtPos(order[0]));
    core::LC_Cell* aim = card->GetLassoAimCell();
    ASSERT_TRUE(aim);
    EXPECT_EQ(aim, card->CellViewAtPos(order[1]));
    // Only the aim, order[1], was taken out: 20 - 1 = 19. The hidden order[0] was passed over but
    // kept in the list, where the fallback can still find it.
    EXPECT_EQ(card->lassoStates.size(), 19u);
    // With every cell left daubed by hand, one of them is shown again and stays in the list.
    card->lassoStates = {order[2], order[3]};
    for (int pos : card->lassoStates) modes::ModeCard::HideCell(card->CellViewAtPos(pos));
    aim = card->GetLassoAimCell();
    ASSERT_TRUE(aim);
    // Either cell is accepted, as the fallback promises no order.
    EXPECT_TRUE(aim == card->CellViewAtPos(order[2]) || aim == card->CellViewAtPos(order[3]));
    EXPECT_TRUE(aim->gameObject()->ActiveSelf());
    // The number is a separate object, so showing the cell again has to bring back both.
    EXPECT_TRUE(aim->m_numberText->gameObject()->ActiveSelf());
    EXPECT_EQ(card->lassoStates.size(), 2u);
    card->lassoStates.clear();
    // An empty list gives null, so a caller has to check the aim before using it.
    EXPECT_EQ(card->GetLassoAimCell(), nullptr);
}

TEST_F(WestCowboyTest, APushedLassoCountsAThrowAndAwardsTheCellItLandsOn) {
    LC_CardCowBoy* card = Card();
    ASSERT_TRUE(card);
    const std::vector<int> before = card->lassoStates;
    // Both arguments are null, and the card still throws at a cell from its own list.
    card->CowBoyPushOneLasso(nullptr, nullptr);
    // This stops the test unless a cell left the list. Otherwise pushed could stay -1 and be used
    // as a position below.
    ASSERT_EQ(card->lassoStates.size(), 19u);
    int pushed = -1;
    for (int pos : before)
        if (std::find(card->lassoStates.begin(), card->lassoStates.end(), pos) == card->lassoStates.end()) pushed = pos;
    EXPECT_EQ(card->LassoCounter(), 1);
    EXPECT_FALSE(CellAt(0, pushed)->Lighten) << "the cell is awarded when the lasso lands";
    StepSeconds(1);
    EXPECT_TRUE(CellAt(0, pushed)->Lighten);
    EXPECT_EQ(Progess(*card), "1/5");
    card->lassoStates.clear();
    // The capture has to exist before the call whose message it should hold.
    engine::LogCapture log;
    card->CowBoyPushOneLasso(nullptr, nullptr);
    EXPECT_EQ(card->LassoCounter(), 1) << "no cell left: nothing is thrown";
    EXPECT_TRUE(log.Contains("没有合适的..."));
}

TEST_F(WestCowboyTest, TheArmAimsWithTheRopesOffsetAndNeverDividesZeroByZero) {
    struct Case {
        float rope, aim, degrees;
    };
    // The expected values follow the arctangent of rope over aim: 10 over 10 is 45 degrees and 12
    // over 0 is 90. Zero over zero has no quotient and must come out as 0, not as NaN.
    for (const Case& c : {Case{0, 0, 0}, Case{12, 0, 90}, Case{10, 10, 45}, Case{0, 100, 0}}) {
        EXPECT_NEAR(CowBoyLassoaInfo::OffsetAngle(c.rope, c.aim), c.degrees, 1e-3) << c.rope << " " << c.aim;
    }
    // With the same rope offset, an aim of 50 turns the arm about 11.3 degrees and one of 200
    // about 2.9.
    EXPECT_GT(CowBoyLassoaInfo::OffsetAngle(10, 50), CowBoyLassoaInfo::OffsetAngle(10, 200)) << "nearer aims turn more";

    LC_CardCowBoy* card = Card();
    ASSERT_TRUE(card);
    CowBoyLassoaInfo* rig = card->cowBoyLassoaInfo.Get();
    // The rig is hidden outside a throw, so the test shows it by hand before measuring and
    // animating.
    card->cowBoyLassoaInfo->gameObject()->SetActive(true);
    engine::GameObject* target = engine::GameObject::Create("Target", rig->gameObject());
    // At the arm's own height and 150 to its right, the direction to the target is 0 degrees,
    // which leaves only the rope's offset in the full angle.
    target->Rect().SetPosition(rig->_arm->Position() + engine::Vector2{150, 0});
    const float offset = rig->GetEndAngleFloatV2(target->Rect());
    EXPECT_GT(offset, 0.0f);
    EXPECT_NEAR(rig->GetEndAngle(target->Rect()), offset, 1e-3) << "level and to the right: the offset alone";

    // Without callbacks the loop flies out and stays: the target is neither moved nor hidden.
    const engine::Vector2 at = target->Rect().Position();
    // The returned 2 s is the length of the flight, and the test steps just that long before it
    // looks at the loop.
    EXPECT_FLOAT_EQ(rig->DoAnim(target), 2.0f);
    StepSeconds(2);
    EXPECT_TRUE(target->ActiveSelf());
    EXPECT_EQ(target->Parent(), rig->gameObject());
    EXPECT_NEAR(rig->_lassoFace->Position().x, at.x, 0.5);
    EXPECT_NEAR(rig->_lassoFace->Position().y, at.y, 0.5);
    EXPECT_GT(rig->rope->SizeDelta().x, 100.0f) << "the rope follows the loop";
    // The loop's position, the arm's angle and the rope's length must all return to their start
    // values, or the next throw would begin from the pose of the last one.
    rig->ResetInfo();
    StepSeconds(0.2);
    EXPECT_EQ(rig->_lassoFace->LocalPosition(), rig->_lassoFaceStartLocalPos);
    EXPECT_FLOAT_EQ(rig->_arm->LocalRotation(), rig->_armStartLocalAngel);
    EXPECT_LT(rig->rope->SizeDelta().x, 100.0f) << "back to its start length";
}

TEST_F(WestCowboyTest, TheTipsDemoWinsOnItsFiveTargetsAndStartsOver) {
    auto* tips = dynamic_cast<modes::WestCowboyTips*>(OpenTipsDemo(data::GameMode::WestCowboy));
    ASSERT_TRUE(tips);
    EXPECT_FLOAT_EQ(tips->callBallWait, 2.0f);
    auto* demo = dynamic_cast<LC_CardCowBoy*>(tips->DemoCard());
    ASSERT_TRUE(demo);
    EXPECT_EQ(tips->currentCallBallList.size(), 8u);
    // Eight balls at 2 s take about 16 s and five throws at 3.38 s about 17 s, so the demo fits in
    // 40 s even if the throws only began after the last ball.
    ASSERT_TRUE(StepUntil([&] { return demo->isBingoForTips; }, 40));
    EXPECT_EQ(tips->gameCore->GetBingoCount(0), 1);
    for (int ball : tips->currentCallBallList) EXPECT_TRUE(tips->gameCore->IsCalledBall(ball)) << ball;
    // A different pointer means a new demo card. The old one is only compared here, never read,
    // since it may be gone by now; the null check covers a moment without any card.
    ASSERT_TRUE(StepUntil([&] { return tips->DemoCard() && tips->DemoCard() != demo; }, 10));
}

TEST_F(WestCowboyTest, ARoundEndsEachCardAsItsTargetsSayAndPaysItsBingos) {
    UsePlannedRules<GameCoreWestCowboy>(data::GameMode::WestCowboy, {1, 0, 1, 0});
    ASSERT_TRUE(PlayRound(4, 4));
    auto& rules = static_cast<GameCoreWestCowboy&>(*Rules());
    // Copied before the round plays on, so the counts below refer to these 29 balls even if the
    // rules' list changes later.
    const std::vector<int> planned = rules.planCallBallList;
    ASSERT_EQ(planned.size(), 29u);
    ASSERT_TRUE(PlayToSummary(600));
    for (int k = 0; k < 4; ++k) {
        auto* card = dynamic_cast<LC_CardCowBoy*>(PlayCard(k));
        ASSERT_TRUE(card);
        int onPlan = 0;
        for (int pos : rules.TargetsOf(k)) {
            const int number = rules.GetCellData(k, pos % 5, pos / 5)->CellId;
            // The plan holds ball numbers while targets are positions, so each target is first
            // turned into its cell's number. A target adds at most 1.
            onPlan += std::count(planned.begin(), planned.end(), number) > 0 ? 1 : 0;
        }
        const int bingos = rules.GetBingoCount(k);
        if (k % 2 == 0) {
            EXPECT_EQ(onPlan, 5) << "card " << k;
            EXPECT_EQ(bingos, 1) << "all five targets were called: card " << k;
        } else {
            EXPECT_TRUE(onPlan == 3 || onPlan == 4) << "card " << k << ": " << onPlan;
        }
        // Besides the calls, balls won after the plan and lighting items daub cells, so a card
        // planned to lose may still get its five throws; a forced bingo wins without them.
        if (bingos == 1) {
            EXPECT_TRUE(card->LassoCounter() == 5 || card->LockAddProgess()) << "card " << k;
        } else {
            // A fifth throw would have won, so a card without a bingo can have counted four at
            // most.
            EXPECT_LE(card->LassoCounter(), 4) << "card " << k;
        }
    }
    ExpectBingoPayout(4);
}

}  // namespace
}  // namespace modes_test
