// West Cowboy rules: five targets per card, all planned for a winner and three or four for a
// loser, and the tips demo's targets on planned cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "modes/westcowboy/GameCoreWestCowboy.h"
#include "tests/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

using modes::GameCoreWestCowboy;

// Builds rules objects directly, with no bench page or card views. Each test passes one plan entry
// per card to Plan, then reads the targets, and OnPlan tells how many of a card's targets the
// planned balls reach.
class WestCowboyRulesTest : public ModeTest {
protected:
    std::shared_ptr<GameCoreWestCowboy> Plan(std::vector<int> plan) {
        // The plan, mode and card count are shared state that outlives this call, so all three are
        // set before the rules object is built and its three build steps run.
        PlannedRules<GameCoreWestCowboy>::plan = plan;
        core::GameCore::currentThemeType() = data::GameMode::WestCowboy;
        core::GameCore::PlayCardNum() = static_cast<int>(plan.size());
        auto rules = std::make_shared<PlannedRules<GameCoreWestCowboy>>();
        rules->InitCore();
        rules->PrepareCellBoard_Mode();
        rules->CreatCardCallBallData();
        return rules;
    }
    static int OnPlan(GameCoreWestCowboy& rules, int card) {
        const std::vector<int> planned = PlannedPositions(rules, card);
        int count = 0;
        for (int pos : rules.TargetsOf(card)) count += std::count(planned.begin(), planned.end(), pos) > 0 ? 1 : 0;
        return count;
    }
};

TEST_F(WestCowboyRulesTest, WinnersHaveFivePlannedTargetsLosersThreeOrFour) {
    for (int round = 0; round < 10; ++round) {
        auto rules = Plan({1, 0, 1, 0});
        EXPECT_EQ(core::GameCore::DefaultLightedNum(), 0);
        for (int k = 0; k < 4; ++k) {
            const std::vector<int>& targets = rules->TargetsOf(k);
            // The set drops repeats, so five targets with one position doubled would give 4 and
            // fail.
            ASSERT_EQ(std::set<int>(targets.begin(), targets.end()).size(), 5u);
            EXPECT_EQ(rules->dictCardWithLassoCounter.at(k), 0);
            const int onPlan = OnPlan(*rules, k);
            // Even cards hold the 1 entries of the plan. A loser keeps one or two targets off the
            // plan, so the planned balls alone cannot complete it.
            if (k % 2 == 0) EXPECT_EQ(onPlan, 5) << "card " << k;
            else EXPECT_TRUE(onPlan == 3 || onPlan == 4) << "card " << k << ": " << onPlan;
        }
        EXPECT_EQ(rules->DebugBingoCreatInfo(), (std::vector<int>{1, 0, 1, 0}));
    }
}

TEST_F(WestCowboyRulesTest, TipsTargetsAreFivePlannedCellsAndTheBallsAddThreeOthers) {
    auto rules = Plan({1});
    const std::vector<int> balls = rules->RebuildForTipsData(0);
    ASSERT_EQ(balls.size(), 8u);
    const std::vector<int>& targets = rules->TargetsOf(0);
    ASSERT_EQ(targets.size(), 5u);
    EXPECT_EQ(OnPlan(*rules, 0), 5);
    for (int pos : targets) {
        // Positions run row by row: 13 is column 3, row 2.
        const int number = rules->GetCellData(0, pos % 5, pos / 5)->CellId;
        EXPECT_NE(std::find(balls.begin(), balls.end(), number), balls.end());
    }
}

}  // namespace
}  // namespace modes_test
