// How the Swamp Maze, Find Export and Vegas rules plan their cards for a planned win and a
// planned loss, and the demo data each gives the tips.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/rules/GameCoreFactory.h"
#include "modes/findexport/GameCoreFindExport.h"
#include "modes/swampmaze/GameCoreSwampMaze.h"
#include "modes/vegas/GameCoreVegas.h"
#include "tests/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

class ModePlanningTest : public ModeTest {
protected:
    // Builds the rules directly, without the factory and without any card view. The plan is stored
    // in a static of PlannedRules and must be set before the planning asks for it; the number of
    // cards follows from its length, so {1, 0, 1, 0} gives four cards.
    template <typename Rules>
    std::shared_ptr<Rules> Plan(std::vector<int> plan, data::GameMode mode) {
        PlannedRules<Rules>::plan = plan;
        core::GameCore::currentThemeType() = mode;
        core::GameCore::PlayCardNum() = static_cast<int>(plan.size());
        auto rules = std::make_shared<PlannedRules<Rules>>();
        rules->InitCore();
        rules->PrepareCellBoard_Mode();
        rules->CreatCardCallBallData();
        return rules;
    }
    // Positions run row by row over a 5 x 5 card: position 22 is column 22 % 5 = 2, row 22 / 5 =
    // 4.
    static bool Lit(core::GameCore& rules, int card, int pos) { return rules.GetCellData(card, pos % 5, pos / 5)->Lighten; }
    static bool Has(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }
};

TEST_F(ModePlanningTest, SwampMazeWinnersGetAWayOfPlannedCellsFromTheBoatToTheGoal) {
    // Obstacles are drawn anew in each planning, so ten rounds are tried to meet different
    // layouts.
    for (int round = 0; round < 10; ++round) {
        auto rules = Plan<modes::GameCoreSwampMaze>({1, 0, 1, 0}, data::GameMode::SwampMaze);
        EXPECT_EQ(core::GameCore::DefaultLightedNum(), 0);
        EXPECT_EQ(core::GameCore::currentBingoLimitCount(), 1);
        EXPECT_EQ(rules->planCallBallList.size(), 29u);
        for (int k = 0; k < 4; ++k) {
            // The order holds three different corners. Entries 1 and 2 are the two ends of the way
            // that is checked below.
            const std::vector<int> order = rules->PosOrderOf(k);
            ASSERT_EQ(order.size(), 3u);
            EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 3u);
            for (int corner : order) {
                EXPECT_TRUE(corner == 0 || corner == 4 || corner == 20 || corner == 24);
                EXPECT_TRUE(Lit(*rules, k, corner)) << "corners are daubed at build";
            }
            // The same limits of 13 to 15 hold for planned winners and planned losers, so the
            // number of planned cells does not show which card is to win.
            const std::vector<int> planned = PlannedPositions(*rules, k);
            EXPECT_LE(planned.size(), 15u);
            EXPECT_GE(planned.size(), 13u);
            if (k % 2 == 0) {
                // A drawn obstacle on the goal (only cell 24 can be drawn) leaves the card without a way.
                const bool way = Connected(order[1], order[2], [&](int pos) { return Has(planned, pos); });
                // Connected does not ask whether its two ends are open, so the corners, which are
                // daubed at build, need no planned ball of their own.
                EXPECT_TRUE(way || order[2] == 24) << "round " << round << " card " << k;
            }
        }
    }
}

TEST_F(ModePlanningTest, FindExportWinnersGetAPlannedWayAndLosersSixteenToEighteenCalls) {
    for (int round = 0; round < 10; ++round) {
        auto rules = Plan<modes::GameCoreFindExport>({1, 0, 1, 0}, data::GameMode::FindExport);
        for (int k = 0; k < 4; ++k) {
            // The cells 0, 4 and 22 are daubed from the start; 22 and 4 are the ends of the way
            // that a winner needs.
            for (int fixed : {0, 4, 22}) EXPECT_TRUE(Lit(*rules, k, fixed));
            const std::vector<int> planned = PlannedPositions(*rules, k);
            if (k % 2 == 0) {
                EXPECT_LE(planned.size(), 15u);
                // Three drawn obstacles may wall the player in; the card then has no way.
                const bool way = Connected(22, 4, [&](int pos) { return Has(planned, pos); });
                // Position 22 lies in the middle of the bottom row, so its only neighbours are 17
                // above, 21 on the left and 23 on the right. With none of them planned there is no
                // first step.
                const bool walledIn = !Has(planned, 17) && !Has(planned, 21) && !Has(planned, 23);
                EXPECT_TRUE(way || walledIn) << "round " << round << " " << ::testing::PrintToString(planned);
            } else {
                // A planned loser may have 14 to 18 planned cells and a winner at most 15. The
                // ranges overlap, so the loser is checked by its count only and not for a missing
                // way.
                EXPECT_GE(planned.size(), 14u);
                EXPECT_LE(planned.size(), 18u);
            }
        }
    }
}

TEST_F(ModePlanningTest, VegasKeepsTheClassicPlanAndAddsPlayerHotelAndStones) {
    auto rules = Plan<modes::GameCoreVegas>({1, 0, 1, 0, 1, 0}, data::GameMode::Vegas);
    EXPECT_EQ(rules->DebugBingoCreatInfo(), (std::vector<int>{1, 0, 1, 0, 1, 0}));
    for (int k = 0; k < 6; ++k) {
        EXPECT_TRUE(Lit(*rules, k, 12)) << "the classic planning daubs the centre";
        const std::vector<int>& list = rules->GetOrderData(k);
        ASSERT_GE(list.size(), 5u);
        ASSERT_LE(list.size(), 7u);
        EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), list.size());
        // The first two entries are the ends of the walk and may come in either order, hence the
        // min and max. One end must lie in the top two rows (0 to 9), the other in the bottom two
        // (15 to 24).
        const int top = std::min(list[0], list[1]), bottom = std::max(list[0], list[1]);
        EXPECT_LT(top, 10);
        EXPECT_GE(bottom, 15);
    }
}

TEST_F(ModePlanningTest, TipsDemoBallsOpenAWinningWayOnCardZero) {
    {
        // The one card is planned to lose, so the way found below has to come from the balls that
        // RebuildForTipsData gives and not from a planned win.
        auto rules = Plan<modes::GameCoreSwampMaze>({0}, data::GameMode::SwampMaze);
        const std::vector<int> balls = rules->RebuildForTipsData(5);
        const std::vector<int> order = rules->PosOrderOf(0);
        // The demo balls are cell numbers, not positions, so each position is turned into its
        // CellId before the list is searched.
        auto called = [&](int pos) { return Has(balls, rules->GetCellData(0, pos % 5, pos / 5)->CellId); };
        EXPECT_TRUE(Connected(order[1], order[2], called));
    }
    {
        auto rules = Plan<modes::GameCoreFindExport>({0}, data::GameMode::FindExport);
        const std::vector<int> balls = rules->RebuildForTipsData(5);
        auto called = [&](int pos) { return Has(balls, rules->GetCellData(0, pos % 5, pos / 5)->CellId); };
        EXPECT_FALSE(balls.empty());
        EXPECT_TRUE(Connected(22, 4, called));
    }
    // The layout can differ from one planning to the next, so eight are tried.
    for (int draw = 0; draw < 8; ++draw) {
        auto rules = Plan<modes::GameCoreVegas>({0}, data::GameMode::Vegas);
        const std::vector<int> balls = rules->RebuildForTipsData(5);
        const std::vector<int>& list = rules->GetOrderData(0);
        ASSERT_EQ(list.size(), 3u);
        const auto& layouts = modes::GameCoreVegas::TipsLayouts();
        // Only three entries of a layout reach the order data: its first, its last but one and its
        // last. A layout {a, b, c, d} therefore matches the list {a, c, d}.
        EXPECT_TRUE(std::any_of(layouts.begin(), layouts.end(), [&](const std::vector<int>& l) {
            return l.front() == list[0] && l[l.size() - 2] == list[1] && l.back() == list[2];
        }));
        // The third entry counts as closed even if its number is called, so the way must lead
        // around it.
        auto open = [&](int pos) { return Has(balls, rules->GetCellData(0, pos % 5, pos / 5)->CellId) && pos != list[2]; };
        EXPECT_TRUE(Connected(list[0], list[1], open));
    }
}

}  // namespace
}  // namespace modes_test
