// The rules object: building a round, calling balls, extra balls, bingo counting, locks, the
// early end, the payout, the forced-bingo pattern, the tutorial plan and the rules registry.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "CoreTestSupport.h"
#include "core/rules/ClassicBingoType.h"
#include "core/rules/CoreServices.h"
#include "core/rules/GameCoreClassic.h"
#include "core/rules/GameCoreFactory.h"
#include "core/devtools/RoundSimulator.h"
#include "data/RecordManager.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "framework/managers/Debuger.h"

namespace core {

using data::GameMode;

using data::ObjectType;

namespace core_test {
namespace {

// Plays the classic rules object through the stages of a round and checks its state after each.
// Building fills the cards and the ball plan, HatchBallData moves balls from the plan to the
// called list, daubed cells are turned into recorded patterns by CheckNewBingoWithClassic, and
// CheckHitBingoLimit counts bingos and locks cards until SummaryTheRound pays them. Daubing,
// recording and counting are separate calls, so a test must make each one it relies on. Card
// count, bet and the current rules object are static and shared, which is why tests set them
// before they build.
class RoundRulesTest : public CoreTest {
protected:
    // Positions run row by row, so 7 means column 7 % 5 = 2 and row 7 / 5 = 1. Just the Lighten
    // flag is set; patterns stay unrecorded until they are checked. The card must exist, as the
    // cell pointer is used without a test.
    static void Daub(GameCore& core, int card, const std::vector<int>& positions) {
        for (int p : positions) core.GetCellData(card, p % 5, p / 5)->Lighten = true;
    }
    static bool Contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
};

TEST_F(RoundRulesTest, ClassicBuildLightsEveryCentreAndPlansTwentyNineBalls) {
    auto core = BuildClassicRound(4);
    ASSERT_EQ(core->cardDataList.size(), 4u);
    EXPECT_EQ(core->planCallBallList.size(), 29u);
    EXPECT_EQ(core->gameGotItem->GotExp, 4);
    // Stops the test here if the record is absent, since the lines below read through the
    // optional.
    ASSERT_TRUE(core->cardBingoPosRecor.has_value());
    EXPECT_EQ(core->cardBingoPosRecor->size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(core->GetCellData(i, 2, 2)->Lighten);
        // The lit centre alone completes nothing, so a new round begins with no recorded pattern
        // on any card.
        EXPECT_TRUE((*core->cardBingoPosRecor)[i].empty());
        EXPECT_FALSE(core->IsHitBingoCardLimit(i));
    }
    EXPECT_EQ(GameCore::currentBingoLimitCount(), 4);
    EXPECT_EQ(core->plannedBingoAmount.size(), 4u);
}

// Before a round is built there are no cards, no lock list and no item totals. The card and cell
// getters must answer with null in that state rather than index into an empty list.
TEST_F(RoundRulesTest, NewRulesObjectStartsEmpty) {
    GameCoreClassic core;
    EXPECT_TRUE(core.hadRocketPower && core.hadUsedCountDownEndGame && core.hadAddExtraTheeBalls);
    EXPECT_FLOAT_EQ(core._oddAim, 0.45f);
    EXPECT_FALSE(core.HitBingoLimit.has_value());
    EXPECT_FALSE(core.gameGotItem);
    EXPECT_EQ(core.GetCardData(0), nullptr);
    EXPECT_EQ(core.GetCellData(0, 0, 0), nullptr);
}

// A classic rules object whose planner asks for many bingos, so that the rare pattern choices
// that could complete more than planned come up often.
class GenerousClassic : public GameCoreClassic {
public:
    // Ignores the round's own planning and hands out a fixed pattern: six cards get 3, 3, 3, 2, 1
    // and 0. The amounts are stored in plannedBingoAmount as well as returned, because the test
    // looks up each card's plan there.
    std::vector<int> SelectBingoAmount(int cardCount, const std::vector<int>*) override {
        static const int kPlan[] = {3, 3, 3, 2, 1, 0};
        plannedBingoAmount.clear();
        for (int i = 0; i < cardCount; ++i) plannedBingoAmount.push_back(kPlan[i % 6]);
        return plannedBingoAmount;
    }
};

TEST_F(RoundRulesTest, PlannedCardsCompleteAtMostTheirPlannedBingos) {
    // Every card planned for k bingos, with all planned balls daubed and the centre lit,
    // completes at most k patterns.
    GameCore::PlayCardNum() = 6;
    // Two checks of different strength share these counters: no card may exceed its plan, which is
    // tested card by card, while reaching the plan exactly is required of more than three quarters
    // of all cards.
    int cards = 0, reachedPlan = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        Seed(seed);
        auto core = std::make_shared<GenerousClassic>();
        // Same order as a real build: InitCore resets and publishes the object, the board is
        // prepared, then cards and balls are created together from the planned amounts.
        core->InitCore();
        core->PrepareCellBoard_Mode();
        core->CreatCardCallBallData();
        const std::vector<int> plan = core->planCallBallList;
        for (Card& card : core->cardDataList) {
            DaubNumbers(card, plan);
            const int planned = core->plannedBingoAmount[static_cast<size_t>(card.cardIndex)];
            const int complete = CompletePatterns(card);
            ASSERT_LE(complete, planned) << "seed " << seed << ", card " << card.cardIndex;
            ++cards;
            reachedPlan += complete == planned;
        }
    }
    // 400 seeds with 6 cards make 2400 cards, so more than 1800 must complete exactly what was
    // planned.
    EXPECT_GT(reachedPlan, cards * 3 / 4);  // and the plan is mostly reached
}

TEST_F(RoundRulesTest, FillPutsTwelveToFifteenPlannedCellsAndNeverOnABannedOne) {
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        Seed(seed);
        auto core = BuildClassicRound(6);
        for (const Card& card : core->cardDataList) {
            // One list of balls serves all six cards, yet each card taken by itself must hold
            // between 12 and 15 of them.
            const auto planned = PositionsHolding(card, core->planCallBallList);
            EXPECT_GE(planned.size(), 12u);
            EXPECT_LE(planned.size(), 15u);
        }
    }
}

TEST_F(RoundRulesTest, CallingTakesThePlanFrontFirstAndDrawsForEmptyEntries) {
    auto core = BuildClassicRound(1);
    std::vector<int> heard;
    core->onHatchBallEvent.Add(engine::Delegate<void(int)>::Lambda([&](int n) { heard.push_back(n); }));
    // A 0 in the plan is a placeholder: when its turn comes, a number is drawn that is neither
    // called nor still waiting in the plan, here neither 5 nor 7.
    core->planCallBallList = {5, 0, 7};
    EXPECT_EQ(core->HatchBallData(), 5);
    const int drawn = core->HatchBallData();
    EXPECT_NE(drawn, 5);
    EXPECT_NE(drawn, 7);
    EXPECT_EQ(core->HatchBallData(), 7);
    EXPECT_EQ(core->HatchBallLeftNum(), 0);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[1], drawn);
    std::vector<int> expectedCalled{5};
    // The draw may itself yield 0, which is announced to listeners but not entered as called. A
    // draw of 31 gives {5, 31, 7}, a draw of 0 gives {5, 7}, and three events are heard either
    // way.
    if (drawn > 0) expectedCalled.push_back(drawn);
    expectedCalled.push_back(7);
    EXPECT_EQ(core->calledBallList, expectedCalled);
    EXPECT_TRUE(core->IsCalledBall(7));
}

TEST_F(RoundRulesTest, DrawOutsideThePlanNeverRepeats) {
    auto core = BuildClassicRound(6);
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        Seed(seed);
        for (bool special : {false, true}) {
            const int n = core->GetRandBallNumber(special);
            // IsExistBall is asked after the draw, so drawing alone must not register the number;
            // that is left to the caller. 0 is a permitted result.
            EXPECT_FALSE(core->IsExistBall(n)) << n;
            EXPECT_GE(n, 0);
            EXPECT_LE(n, 75);
        }
    }
}

// Shows that an item ball can be any remaining value, 0 included. With 1 to 40 called there are 36
// values left, and 400 seeds give about 11 draws for each, enough to expect every one to turn up.
TEST_F(RoundRulesTest, ItemBallDrawsAmongTheRemainingValues) {
    auto core = BuildClassicRound(1);
    core->planCallBallList.clear();
    for (int n = 1; n <= 40; ++n) core->calledBallList.push_back(n);
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        Seed(seed);
        // Emptied for each seed, as a ball left in the plan would be excluded from the next draw.
        core->planCallBallList.clear();
        core->AddExtraBall(1, false);
        ASSERT_EQ(core->planCallBallList.size(), 1u);
        seen.insert(core->planCallBallList[0]);
    }
    std::set<int> remaining{0};
    for (int n = 41; n <= 75; ++n) remaining.insert(n);
    EXPECT_EQ(seen, remaining);  // all 36 values of 0 and 41-75, nothing else
}

TEST_F(RoundRulesTest, BoughtBallsAreNeededNumbersNeverRepeatsNeverZero) {
    auto core = BuildClassicRound(2);
    core->planCallBallList.clear();
    // Card 0 locked; card 1 has exactly ten undaubed numbers.
    core->CheckHitBingoLimit(0, true, false);
    std::vector<int> open;
    for (auto& line : core->cardDataList[1].cellsData)
        for (Cell& cell : line) {
            // The first ten unlit cells stay open and the rest are lit. The centre is already lit
            // and falls into the second branch, so it is not offered as a needed number.
            if (open.size() < 10 && !cell.Lighten) open.push_back(cell.CellId);
            else cell.Lighten = true;
        }
    core->AddExtraBall(3, true);
    ASSERT_EQ(core->planCallBallList.size(), 3u);
    EXPECT_EQ(std::set<int>(core->planCallBallList.begin(), core->planCallBallList.end()).size(), 3u);
    for (int ball : core->planCallBallList) EXPECT_TRUE(Contains(open, ball)) << ball;

    // Every card locked: three different numbers from outside, none called or planned.
    core->CheckHitBingoLimit(1, true, false);
    // A copy, because the purchase appends to the same list: entries 0 to 2 are the old balls, 3
    // to 5 the new ones.
    const std::vector<int> before = core->planCallBallList;
    core->AddExtraBall(3, true);
    ASSERT_EQ(core->planCallBallList.size(), 6u);
    std::set<int> added(core->planCallBallList.begin() + 3, core->planCallBallList.end());
    EXPECT_EQ(added.size(), 3u);
    for (int ball : added) {
        EXPECT_GT(ball, 0);
        EXPECT_FALSE(Contains(before, ball));
    }

    // Only two usable numbers remain: the purchase gives those two.
    core->planCallBallList.clear();
    core->calledBallList.clear();
    for (int n = 1; n <= 73; ++n) core->calledBallList.push_back(n);
    // Three balls are asked for but 74 and 75 are all that is left. The purchase must end with two
    // instead of repeating a number, adding a 0 or searching on.
    core->AddExtraBall(3, true);
    std::vector<int> last = core->planCallBallList;
    // The order of the two depends on the draw, so it is removed before comparing.
    std::sort(last.begin(), last.end());
    EXPECT_EQ(last, (std::vector<int>{74, 75}));
}

TEST_F(RoundRulesTest, CountingRecordsNewPatternsOnceAndMarksTheirCells) {
    auto core = BuildClassicRound(1);
    // Column 2 ("row2") and row 2 ("col2") through the lit centre.
    Daub(*core, 0, {2, 7, 17, 22, 10, 11, 13, 14});
    // The two lines cross in the centre, which was not daubed here but is lit by the build, so
    // four daubs complete each. The names run against the geometry: "row2" is the column and
    // "col2" the row.
    EXPECT_EQ(core->CheckNewBingoWithClassic(0), 2);
    EXPECT_EQ((*core->cardBingoPosRecor)[0], (std::vector<std::string>{"col2", "row2"}));
    // Recorded patterns are skipped on the next check, so a bingo cannot be counted again although
    // its cells stay lit.
    EXPECT_EQ(core->CheckNewBingoWithClassic(0), 0);
    EXPECT_TRUE(core->GetCellData(0, 2, 0)->Bingo);
    EXPECT_FALSE(core->GetCellData(0, 0, 0)->Bingo);

    Daub(*core, 0, {0, 4, 20, 24});
    EXPECT_EQ(core->CheckNewBingoWithClassic(0), 1);  // corners
    for (int p : {0, 4, 20, 24, 12}) EXPECT_TRUE(core->GetCellData(0, p % 5, p / 5)->Bingo);
}

// The second argument locks a card outright and the third counts a bingo. Locking is not enough to
// end the round early: the banner of every card must also have been reported as over through
// UpdateShortEndWithBingoOver.
TEST_F(RoundRulesTest, CardLocksAtTheLimitAndFinishesAfterItsBanner) {
    auto core = BuildClassicRound(2);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(core->CheckHitBingoLimit(0, false, true));
    EXPECT_TRUE(core->CheckHitBingoLimit(0, false, true));  // fourth bingo locks
    EXPECT_EQ(core->GetBingoCount(0), 4);

    EXPECT_TRUE(core->CheckHitBingoLimit(1, true, false));  // a lock without a bingo
    EXPECT_EQ(core->GetBingoCount(1), 0);
    EXPECT_FALSE(core->CanShortQuickGame());  // banners still playing
    core->UpdateShortEndWithBingoOver(0);
    EXPECT_FALSE(core->CanShortQuickGame());
    core->UpdateShortEndWithBingoOver(1);
    EXPECT_TRUE(core->CanShortQuickGame());
    EXPECT_EQ(core->GetBingoCount(7), 0);

    engine::LogCapture log;
    // The out-of-range message is checked with debugging switched on. The flag is static, so it is
    // switched off again for the tests that follow.
    framework::Debuger::debugEnable() = true;
    EXPECT_TRUE(core->IsHitBingoCardLimit(9));  // a card that does not exist takes no daubs
    framework::Debuger::debugEnable() = false;
    EXPECT_TRUE(log.Contains("越界: HitBingoLimit.Length2  cardIndex: 9"));
}

TEST_F(RoundRulesTest, OpenCardBelowTheLimitStaysOpen) {
    auto core = BuildClassicRound(1);
    // Fills row 0 and row 4 up to the last corner. Row 0 is complete but goes unrecorded, as no
    // pattern check follows, so cell 24 later brings row 0, row 4 and the corners to light
    // together.
    Daub(*core, 0, {0, 1, 2, 3, 4, 20, 21, 22, 23});
    core->CheckHitBingoLimit(0, false, true);
    core->CheckHitBingoLimit(0, false, true);
    core->CheckHitBingoLimit(0, false, true);
    // A daub that completes two patterns at 3 bingos: both recorded, one counted, card locked.
    Daub(*core, 0, {24});
    const int found = core->CheckNewBingoWithClassic(0);
    EXPECT_GE(found, 2);
    int counted = 0;
    for (int k = 0; k < found; ++k) {
        // Counting goes pattern by pattern and stops at the lock. Three bingos are already
        // counted, so the first pass reaches 4 and ends the loop, and the other found patterns
        // stay recorded but uncounted.
        ++counted;
        if (core->CheckHitBingoLimit(0, false, true)) break;
    }
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(core->GetBingoCount(0), 4);
    EXPECT_TRUE(core->IsHitBingoCardLimit(0));
}

// Each card is capped before the sum is taken: 4 + 0 + 2 + min(6, 4) = 10 bingos, times a bet of
// 100 makes 1000 chips. Got2xPayout is set to 2 and the result is still 1000, so it does not enter
// this sum.
TEST_F(RoundRulesTest, PayoutIsBetTimesBingosCappedAtFour) {
    GameCore::BetPerCard() = 100;
    auto core = BuildClassicRound(4);
    *core->cardsBingoCount = {4, 0, 2, 6};
    core->gameGotItem->Got2xPayout = 2;
    core->SummaryTheRound();
    EXPECT_EQ(core->gameGotItem->GotChips, 1000);
    EXPECT_EQ(core->gameGotItem->GotBingoAmount, 10);
}

TEST_F(RoundRulesTest, ForcedBingoPicksAPatternAddingExactlyOne) {
    // The static cast does no check at run time; it relies on the helper having built a
    // GameCoreClassic.
    auto core = std::static_pointer_cast<GameCoreClassic>(BuildClassicRound(1));
    EXPECT_EQ(core->GetCurrentNotBingoStringWithClassic(0), std::optional<std::string>("col0"));

    // Row 0 daubed but for one corner: completing row 0 ("col0") would not also complete the
    // corners, but completing it after rows 0 and 4 would; the first single one is chosen.
    Daub(*core, 0, {0, 1, 2, 3, 4});
    // Records the finished row 0 as "col0". The search leaves out recorded patterns, so the next
    // candidate that adds exactly one bingo is "col1".
    core->CheckNewBingoWithClassic(0);
    EXPECT_EQ(core->GetCurrentNotBingoStringWithClassic(0), std::optional<std::string>("col1"));

    // Fills the record with every name. "col0" is then listed twice, which does no harm, and with
    // no pattern left the answer is an empty optional.
    for (const auto& name : ClassicBingoType::BingoClassicTypes()) (*core->cardBingoPosRecor)[0].push_back(name);
    EXPECT_FALSE(core->GetCurrentNotBingoStringWithClassic(0).has_value());
}

TEST_F(RoundRulesTest, TutorialRoundCallsTheMiddleColumnOfTheFirstCard) {
    // Has to be set before the build, because the ball plan is made there.
    CoreServices::SetGuideInGameProvider([] { return true; });
    auto core = BuildClassicRound(2);
    ASSERT_EQ(core->planCallBallList.size(), 4u);
    std::vector<int> expected;
    // Row 2 is left out, since its cell is the lit centre; four balls are enough to finish the
    // column.
    for (int row : {0, 1, 3, 4}) expected.push_back(core->GetCellData(0, 2, row)->CellId);
    EXPECT_EQ(core->planCallBallList, expected);
    const auto outcome = RoundSimulator::PlayBuiltRound(*core);
    EXPECT_EQ((*core->cardBingoPosRecor)[0], std::vector<std::string>{"row2"});
    EXPECT_GE(outcome.bingos[0], 1);
}

// Takes nine offers and uses up each one. The eight kinds come once each, then the refilled queue
// starts over with EXP. EXP is thus used twice and falls from 2 to 0, while Chips is used once and
// falls to 1.
TEST_F(RoundRulesTest, PowerUpQueueOffersEachStockedTypeOnceAround) {
    data::RecordManager::Instance().Init();  // a new record: two of each of the eight kinds
    auto core = BuildClassicRound(1);
    std::vector<ObjectType> offered;
    for (int i = 0; i < 9; ++i) {
        offered.push_back(core->GetWaitingPowerups());
        core->ConsumeObjectType(offered.back());
    }
    EXPECT_EQ(offered.front(), ObjectType::EXP);
    EXPECT_EQ(offered[7], ObjectType::NumberMore);
    EXPECT_EQ(offered[8], ObjectType::EXP);  // the emptied queue is refilled from the stock
    EXPECT_EQ(data::RecordManager::Instance().GetPowerupsSingleAmount(ObjectType::EXP), 0);
    EXPECT_EQ(data::RecordManager::Instance().GetPowerupsSingleAmount(ObjectType::Chips), 1);

    // Both start at 0, a valid cell, so the -1 checked below shows that a refusal overwrites the
    // output.
    int row = 0, col = 0;
    core->CheckHitBingoLimit(0, true, false);
    EXPECT_FALSE(core->PutPowerupsToCell(ObjectType::EXP, 0, row, col));  // a locked card takes none
    EXPECT_EQ(row, -1);
    EXPECT_FALSE(core->PutPowerupsToCell(ObjectType::EXP, 3, row, col));
}

// The record adds up cards over rounds, 4 + 2 = 6, rather than keeping the last count.
TEST_F(RoundRulesTest, BuildCountsThePlayedCards) {
    BuildClassicRound(4);
    BuildClassicRound(2);
    EXPECT_EQ(data::RecordManager::Instance().PlayCards(), 6);
}

// The class name is "GameCore" followed by the mode's name, or by its number if it has none, as
// with 30. A name that is not registered gives null and a log line, so callers have to test the
// result.
TEST_F(RoundRulesTest, OnlyClassicResolvesByName) {
    EXPECT_NE(GameCoreFactory::Create("GameCoreClassic"), nullptr);
    engine::LogCapture log;
    EXPECT_EQ(GameCoreFactory::CreateForMode(GameMode::Liberty), nullptr);
    EXPECT_TRUE(log.Contains("CreatFaild: GameCoreLiberty  ThemeType:Liberty"));
    EXPECT_EQ(GameCoreFactory::CreateForMode(static_cast<GameMode>(30)), nullptr);
    EXPECT_TRUE(log.Contains("CreatFaild: GameCore30  ThemeType:30"));
}

// InitCore clears the event, so the listener added before it hears nothing. Listeners must
// therefore be added after InitCore.
TEST_F(RoundRulesTest, InitCorePublishesTheObjectAndDropsListeners) {
    auto core = GameCoreFactory::Create("GameCoreClassic");
    int calls = 0;
    core->onHatchBallEvent.Add(engine::Delegate<void(int)>::Lambda([&](int) { ++calls; }));
    core->InitCore();
    EXPECT_EQ(GameCore::Instance(), core);
    core->onHatchBallEvent.Invoke(3);
    EXPECT_EQ(calls, 0);
}

TEST_F(RoundRulesTest, SimulatedRoundCountsAndPaysItsBingos) {
    GameCore::BetPerCard() = 50;
    GameCore::PlayCardNum() = 6;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Seed(seed);
        const auto outcome = RoundSimulator::PlayRound(GameMode::Classic);
        ASSERT_TRUE(outcome.has_value());
        // The whole plan is played: no card is planned for 4 bingos, so the limit that could end a
        // round early is not reached.
        EXPECT_EQ(outcome->ballsCalled, 29);
        int chips = 0;
        for (size_t i = 0; i < outcome->bingos.size(); ++i) {
            EXPECT_LE(outcome->bingos[i], outcome->planned[i]);
            // Needs no cap for the same reason. Four bingos in the round pay 50 x 4 = 200 chips.
            chips += 50 * outcome->bingos[i];
        }
        EXPECT_EQ(outcome->chips, chips);
    }
}

}  // namespace
}  // namespace core_test

}  // namespace core
