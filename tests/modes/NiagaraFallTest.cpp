// The Niagara Fall card on a bench round: the run of consecutive ball events, its completion and
// the daub that wins, misses and 0 events, a forced win, and the tips demo.
#include <gtest/gtest.h>

#include <algorithm>

#include "modes/niagarafall/GameCoreNiagaraFall.h"
#include "modes/niagarafall/LC_CardNiagaraFall.h"
#include "modes/niagarafall/NiagaraBackAnimInfo.h"
#include "modes/niagarafall/NiagaraFallTips.h"
#include "screens/play/GamePanel.h"
#include "screens/tips/StageTipsBase.h"
#include "tests/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

using modes::LC_CardNiagaraFall;

// Feeds ball events to one card and checks how its run of consecutive events grows, breaks and
// completes. Card() builds a fresh bench, CallBall sends an event and Daub marks a cell, then the
// tests read cellClickOrder, the balls shown and the rules' bingo count. A win needs two things in
// order: a complete run, then a daub. A test that needs a second bench destroys page_ and steps
// before it calls Card() again. The last three tests cover the planned card data, the tips demo
// and the stones that fall behind a played round.
class NiagaraFallTest : public ModeTest {
protected:
    LC_CardNiagaraFall* Card() {
        Bench(data::GameMode::NiagaraFall, 1);
        return BenchCard<LC_CardNiagaraFall>(0);
    }
    int NumberAt(int pos) const { return CellAt(0, pos)->CellId; }
    // Gives the lowest number from 1 to 75 that no cell carries, for use as a sure miss. Take care
    // with the result 0, which the tests also use as the event without a ball.
    int OffCard() const {
        for (int n = 1; n <= 75; ++n) {
            bool on = false;
            for (int pos = 0; pos < 25; ++pos) on = on || NumberAt(pos) == n;
            if (!on) return n;
        }
        // Not reached on a filled card: 25 cells hold at most 25 different numbers, so the loop
        // finds a free one by 26 at the latest.
        return 0;
    }
    // Asks for exactly one bingo, so a card that was counted twice fails here too.
    bool Won() const { return Rules()->IsHitBingoCardLimit(0) && Rules()->GetBingoCount(0) == 1; }
    bool BannerShown(const LC_CardNiagaraFall& card) const {
        const engine::GameObject* anchor = card.gameObject()->Find("AddBingoAnimTo");
        return anchor && anchor->ActiveSelf();
    }
};

TEST_F(NiagaraFallTest, FiveHitsInARowCompleteTheRunAndTheNextDaubWinsAfterTheLeap) {
    LC_CardNiagaraFall* card = Card();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->cellClickOrder.empty());
    EXPECT_EQ(card->niagaraFallModeUI->ShownBalls(), 0);
    // Positions count along the rows, five to a row. These five do not form a line, because 3
    // stands off the diagonal of the others, so what completes the run is the sequence of hits and
    // not a pattern.
    const std::vector<int> hits{0, 6, 18, 3, 24};
    for (size_t i = 0; i < hits.size(); ++i) {
        EXPECT_FALSE(card->RunComplete());
        CallBall(NumberAt(hits[i]));
        EXPECT_EQ(card->niagaraFallModeUI->ShownBalls(), static_cast<int>(i + 1));
    }
    EXPECT_TRUE(card->RunComplete());
    EXPECT_FALSE(Won()) << "the run alone does not win";
    CallBall(OffCard());
    CallBall(0);
    EXPECT_TRUE(card->RunComplete()) << "a complete run is never broken";
    // Events after completion are still recorded here: five hits, one miss and one 0 make 7.
    EXPECT_EQ(card->hatchedBall.size(), 7u);

    Daub(*card, 0);  // a cell called long before
    EXPECT_TRUE(Won());
    EXPECT_FALSE(CellViewAt(*card, 0)->gameObject()->ActiveSelf()) << "the daub hides the cell";
    EXPECT_TRUE(card->niagaraFallModeUI->_fishLeapArmature->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return BannerShown(*card); }, 3));
    EXPECT_FALSE(card->niagaraFallModeUI->_fishLeapArmature->ActiveSelf()) << "the fish leaves the locked card";
    // A forced check on a card that has already won must leave the count at 1.
    card->CheckBingo(true);
    EXPECT_EQ(Rules()->GetBingoCount(0), 1) << "the card wins once";
}

// The event that breaks a run is itself the first entry of the next one. After two hits the
// breaker leaves one entry, the hits on 3, 4 and 5 make four, and the hit on 8 makes the fifth, so
// four hits are enough.
TEST_F(NiagaraFallTest, AMissOrAZeroEventStartsANewRunThatFourHitsComplete) {
    struct Case {
        const char* name;
        bool zero;
    };
    for (const Case& c : {Case{"miss", false}, Case{"no ball", true}}) {
        LC_CardNiagaraFall* card = Card();
        ASSERT_TRUE(card) << c.name;
        Daub(*card, 7);  // daubs before the run is complete do nothing more
        EXPECT_FALSE(Rules()->IsHitBingoCardLimit(0)) << c.name;
        CallBall(NumberAt(1));
        CallBall(NumberAt(2));
        const int breaker = c.zero ? 0 : OffCard();
        CallBall(breaker);
        ASSERT_EQ(card->cellClickOrder, std::vector<int>{breaker}) << c.name;
        EXPECT_EQ(card->niagaraFallModeUI->ShownBalls(), 1) << c.name;
        EXPECT_EQ(card->niagaraFallModeUI->BallImage_Prefabs[0]->m_uiText->GetText(), std::to_string(breaker)) << c.name;
        for (int pos : {3, 4, 5}) CallBall(NumberAt(pos));
        EXPECT_FALSE(card->RunComplete()) << c.name;
        CallBall(NumberAt(8));
        EXPECT_TRUE(card->RunComplete()) << c.name;
        EXPECT_EQ(card->cellClickOrder.front(), breaker) << c.name;
        Daub(*card, 8);
        EXPECT_TRUE(Won()) << c.name;
        // Removes this case's bench and lets a frame pass before the next case builds its own.
        engine::Object::DestroyImmediate(page_);
        Step();
    }
}

TEST_F(NiagaraFallTest, ASecondZeroEventRestartsTheRunWithTheNextHit) {
    // The run starting with a repeated 0 no longer follows its start in the call order, so the
    // hit after it starts a run of its own.
    LC_CardNiagaraFall* card = Card();
    ASSERT_TRUE(card);
    CallBall(0);
    CallBall(NumberAt(1));
    CallBall(0);
    // The second 0 cuts the run back from two entries to one. The next hit then replaces that 0
    // and does not join it, unlike in the test above, where hits follow a single 0.
    EXPECT_EQ(card->cellClickOrder, std::vector<int>{0});
    CallBall(NumberAt(2));
    EXPECT_EQ(card->cellClickOrder, std::vector<int>{NumberAt(2)});
}

TEST_F(NiagaraFallTest, AForcedBingoWinsWhateverTheRun) {
    LC_CardNiagaraFall* card = Card();
    ASSERT_TRUE(card);
    card->CheckBingo(false);
    EXPECT_FALSE(Rules()->IsHitBingoCardLimit(0)) << "only a forced call wins";
    // No ball has been called, so the run is empty and the win comes from the force alone.
    card->ForceClickCellToRandBingo();
    EXPECT_TRUE(Won());
}

TEST_F(NiagaraFallTest, PlanningIsClassicAndTheSimulatorSeesThePlan) {
    PlannedRules<modes::GameCoreNiagaraFall>::plan = {1, 0};
    PlannedRules<modes::GameCoreNiagaraFall> rules;
    // Must match the two entries of the plan and be set before the board is prepared.
    core::GameCore::PlayCardNum = 2;
    rules.PrepareCellBoard_Mode();
    EXPECT_EQ(core::GameCore::DefaultLightedNum, 0);
    EXPECT_EQ(core::GameCore::currentBingoLimitCount, 1);
    rules.CreatCardCallBallData();
    for (int k = 0; k < 2; ++k) EXPECT_TRUE(rules.GetCellData(k, 2, 2)->Lighten) << "the centre is daubed at build";
    EXPECT_GE(PlannedPatterns(rules, 0), 1) << "a card planned to win can complete a pattern";
    EXPECT_EQ(PlannedPatterns(rules, 1), 0) << "a card planned to lose cannot";
    EXPECT_EQ(rules.DebugBingoCreatInfo(), (std::vector<int>{1, 0}));
}

TEST_F(NiagaraFallTest, TheTipsDemoBreaksARunOfTwoAndWinsAtTheSeventhBall) {
    Bench(data::GameMode::NiagaraFall, 1);
    auto& rules = static_cast<modes::GameCoreNiagaraFall&>(*Rules());
    const std::vector<int> balls = rules.RebuildForTipsData(5);
    ASSERT_EQ(balls.size(), 8u);
    std::vector<int> onCard;
    for (int pos = 0; pos < 25; ++pos) onCard.push_back(NumberAt(pos));
    for (size_t i = 0; i < balls.size(); ++i) {
        const bool on = std::find(onCard.begin(), onCard.end(), balls[i]) != onCard.end();
        // Ball 2 is the one miss. Balls 0 and 1 start a run, ball 2 restarts it as its first
        // entry, and balls 3 to 6 bring it to five, so it completes at the seventh ball.
        EXPECT_EQ(on, i != 2) << "ball " << i;
    }

    // The demo panel itself: its card wins and the cycle starts over on a new card.
    RunTipsDemoCycle(data::GameMode::NiagaraFall, 25, [&](screens::StageTipsBase& tips, core::LC_CardBase& card) {
        EXPECT_TRUE(dynamic_cast<modes::NiagaraFallTips*>(&tips));
        auto* demo = dynamic_cast<LC_CardNiagaraFall*>(&card);
        ASSERT_TRUE(demo);
        // The seventh ball's daub wins; when that ball is the centre's (daubed at build), the
        // eighth ball's daub does.
        const bool seventhIsCentre = tips.currentCallBallList[6] == tips.gameCore->GetCellData(0, 2, 2)->CellId;
        EXPECT_EQ(demo->hatchedBall.size(), seventhIsCentre ? 8u : 7u) << ::testing::PrintToString(demo->hatchedBall);
    });
}

TEST_F(NiagaraFallTest, TheRoundsBackgroundDropsOneStoneEveryThreeSeconds) {
    ASSERT_TRUE(PlayRound(12, 1));
    auto* back = screens::GamePanel::instance->gameObject()->GetComponentInChildren<modes::NiagaraBackAnimInfo>();
    ASSERT_TRUE(back);
    ASSERT_EQ(back->stones.size(), 3u);
    ASSERT_EQ(back->pathsHead.size(), 3u);
    for (const engine::GameObject* stone : back->stones) EXPECT_FALSE(stone->ActiveSelf()) << "the templates stay hidden";
    // Counts the active children of the stone layer. The path holder is one of them and stays
    // active, hence the minus one.
    const auto falling = [&] {
        int shown = 0;
        for (size_t i = 0; i < back->_stonePush->ChildCount(); ++i) shown += back->_stonePush->Child(i)->ActiveSelf() ? 1 : 0;
        return shown - 1;  // the path holder
    };
    // Drops may already have happened while the round was being set up, so the checks count from
    // here.
    const int before = back->DropsDone();
    ASSERT_TRUE(StepUntil([&] { return back->DropsDone() == before + 1; }, 3.5));
    EXPECT_EQ(falling(), 1);
    // Two seconds after a drop the stone is gone and the next drop is still a second away, so
    // nothing is falling.
    StepSeconds(2.0);
    EXPECT_EQ(falling(), 0) << "a landed stone is destroyed";
    // Now about five seconds after the first observed drop: the second came at three and the third
    // is due at six.
    StepSeconds(3.0);
    EXPECT_EQ(back->DropsDone(), before + 2);
}

}  // namespace
}  // namespace modes_test
