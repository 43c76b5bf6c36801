// Viral Collapse rules: the hidden counts of winners and losers, the spread on every third ball
// event (an event without a ball included), when a daub wins, and the tips demo's balls.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/cards/Card.h"
#include "modes/viralcollapse/GameCoreViralCollapse.h"
#include "tests/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

using modes::GameCoreViralCollapse;

// Tests the rules object alone, without cards on a bench. Plan deals a round with fixed winners
// and losers, and the tests then read the hidden counts, feed ball events or set the called list
// by hand. A daub may win once the number of called balls exceeds its card's count, while the
// spread runs on a separate counter of ball events.
class ViralCollapseRulesTest : public ModeTest {
protected:
    std::shared_ptr<GameCoreViralCollapse> Plan(std::vector<int> plan) {
        // The plan is a static of the rules class, so it must be set before the cards are dealt.
        // The object is made directly and not through the factory, which gives the tests its
        // concrete type.
        PlannedRules<GameCoreViralCollapse>::plan = plan;
        core::GameCore::currentThemeType() = data::GameMode::ViralCollapse;
        core::GameCore::PlayCardNum() = static_cast<int>(plan.size());
        auto rules = std::make_shared<PlannedRules<GameCoreViralCollapse>>();
        rules->InitCore();
        rules->PrepareCellBoard_Mode();
        rules->CreatCardCallBallData();
        return rules;
    }
};

TEST_F(ViralCollapseRulesTest, WinnersGetACountFromTenToTwentyFourLosersNever) {
    for (int round = 0; round < 20; ++round) {
        auto rules = Plan({1, 0, 1, 0});
        EXPECT_EQ(core::GameCore::DefaultLightedNum(), 0);
        EXPECT_EQ(core::GameCore::currentBingoLimitCount(), 1);
        ASSERT_EQ(rules->startCheckBingoIndex.size(), 4u);
        for (int k : {0, 2}) {
            // The count is drawn anew in each round, so both ends of the range are checked over
            // twenty rounds.
            EXPECT_GE(rules->startCheckBingoIndex[static_cast<size_t>(k)], 10);
            EXPECT_LE(rules->startCheckBingoIndex[static_cast<size_t>(k)], 24);
        }
        for (int k : {1, 3}) EXPECT_EQ(rules->startCheckBingoIndex[static_cast<size_t>(k)], GameCoreViralCollapse::kNeverWins);
        EXPECT_EQ(rules->DebugBingoCreatInfo(), (std::vector<int>{1, 0, 1, 0}));
    }
}

TEST_F(ViralCollapseRulesTest, TheVirusSpreadsOnEveryThirdBallEventEmptyEventsIncluded) {
    auto rules = Plan({1});
    int spreads = 0;
    rules->onHatchMeetBallNum.Add(engine::Delegate<void()>::Lambda([&spreads] { ++spreads; }));
    // Zero stands for an interval without a ball. The spread count rises at the third, sixth and
    // ninth events, whatever their numbers, and the event counter is back at 0 after the last.
    const int events[] = {5, 0, 17, 0, 0, 44, 0, 0, 0};
    std::vector<int> seen;
    for (int ball : events) {
        rules->onHatchBallEvent.Invoke(ball);
        seen.push_back(spreads);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 3}));
    EXPECT_EQ(rules->currentSpreadCount, 3);
    EXPECT_EQ(rules->hatchBallCounter, 0);
}

TEST_F(ViralCollapseRulesTest, ADaubWinsOnlyOnceMoreBallsThanTheCountWereCalled) {
    auto rules = Plan({1, 0});
    rules->startCheckBingoIndex = {10, GameCoreViralCollapse::kNeverWins};
    // Ten copies of the same number are enough, because the length of the list is what counts. Ten
    // called balls do not pass a count of 10; the eleventh does.
    rules->calledBallList.assign(10, 1);
    EXPECT_FALSE(rules->CanBingoOnCellClickRight(0));
    rules->calledBallList.push_back(2);
    EXPECT_TRUE(rules->CanBingoOnCellClickRight(0));
    EXPECT_FALSE(rules->CanBingoOnCellClickRight(1));
    EXPECT_FALSE(rules->CanBingoOnCellClickRight(7)) << "a card outside the round never wins";
    // Seven called balls are far below the round's count of 30, but above the demo's 6, so the
    // demo count must take precedence for card 0. Card 1 has no demo entry and stays without a
    // win.
    rules->forTipsIndex = {6};
    rules->startCheckBingoIndex = {30, 30};
    rules->calledBallList.assign(7, 1);
    EXPECT_TRUE(rules->CanBingoOnCellClickRight(0)) << "the demo's count";
    EXPECT_FALSE(rules->CanBingoOnCellClickRight(1));
}

TEST_F(ViralCollapseRulesTest, TipsBallsAreTheTopRowAndTheFiveLowestNumbersOffTheCard) {
    auto rules = Plan({1});
    std::vector<int> balls = rules->RebuildForTipsData(0);
    ASSERT_EQ(rules->forTipsIndex.size(), 1u);
    EXPECT_TRUE(rules->forTipsIndex[0] == 6 || rules->forTipsIndex[0] == 7);
    const core::Card& card = rules->cardDataList.front();
    // The first five numbers of the card form its top row; five more come from the start of the
    // list of numbers that are not on it.
    std::vector<int> expected(card._cellNumberList.begin(), card._cellNumberList.begin() + 5);
    expected.insert(expected.end(), card.exclusiveCellIdAllNum.begin(), card.exclusiveCellIdAllNum.begin() + 5);
    // Both lists are sorted because the order in which the demo calls its balls is not fixed.
    std::sort(balls.begin(), balls.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(balls, expected);
}

}  // namespace
}  // namespace modes_test
