// The ball plan and the card filling.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "CoreTestSupport.h"
#include "core/rules/ClassicBingoType.h"
#include "core/planning/CreatBallCardsInfo.h"
#include "core/planning/CreateBallController.h"

namespace core {

namespace core_test {
namespace {

class BallPlanTest : public CoreTest {};

TEST_F(BallPlanTest, PlanHoldsTwentyNineDistinctBallsFiveToNinePerColumn) {
    // The plan is drawn at random, so the bounds are tried on 200 seeds and not on one lucky draw.
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        Seed(seed);
        const std::vector<int> plan = CreateBallController::CreateSystemCallNumber(29);
        ASSERT_EQ(plan.size(), 29u);
        EXPECT_EQ(std::set<int>(plan.begin(), plan.end()).size(), 29u);
        int perColumn[5] = {};
        for (int ball : plan) {
            // These two stop the test at once, since a ball out of range could give a column
            // outside the five counters below.
            ASSERT_GE(ball, 1);
            ASSERT_LE(ball, 75);
            ++perColumn[ChannelBall::GetColId(ball)];
        }
        for (int count : perColumn) {
            EXPECT_GE(count, 5);
            // The upper bound follows from the lower one: with four columns at 5 balls, the fifth
            // gets 29 - 20 = 9.
            EXPECT_LE(count, 9);
        }
    }
}

TEST_F(BallPlanTest, RangeDrawIsCutToTheRangeAndDoesNotRepeatWithoutRefresh) {
    // The end of the range is exclusive: 1 to 16 holds 15 numbers, so asking for 20 gives those
    // 15.
    std::vector<int> all = CreateBallController::CreateNumbersForRange(1, 16, 20, true);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));

    const auto first = CreateBallController::CreateNumbersForRange(16, 31, 10, true);
    // Passing false keeps the ten numbers of the first draw out of this one. Together 10 + 5 use
    // up all of 16 to 30, so a single repeat would leave the set short of 15.
    const auto second = CreateBallController::CreateNumbersForRange(16, 31, 5, false);
    std::set<int> both(first.begin(), first.end());
    both.insert(second.begin(), second.end());
    EXPECT_EQ(both.size(), 15u);
}

// Builds one card with the given pattern and banned positions and checks the fill.
void ExpectFill(CreatBallCardsInfo& info, int cardIndex, std::vector<int> patternCells, const std::vector<int>& banned) {
    // Kept apart so that the checks compare with the cells as asked for, whatever BuildCBD does to
    // the list it is given.
    const std::vector<int> chosen = patternCells;
    const std::vector<int> plan = info.channelBall.GetBallList();
    const CardGroup& group = info.BuildCBD(cardIndex, patternCells, banned, 15);
    const std::vector<int> numbers = group.CellNumberList();

    std::set<int> planned;
    for (int p = 0; p < 25; ++p) {
        const int number = numbers[static_cast<size_t>(p)];
        // Positions run row by row, so p % 5 is the column: position 7 must hold a number of
        // column 2.
        EXPECT_EQ(ChannelBall::GetColId(number), p % 5) << "position " << p;
        if (std::find(plan.begin(), plan.end(), number) != plan.end()) planned.insert(p);
    }
    EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 25u) << "a number twice on one card";
    // The card wants 15 planned balls but has only the positions that are not banned: 3 banned
    // give min(15, 22) = 15, 12 banned give 13.
    const size_t expectedPlanned = std::min<size_t>(15, 25 - banned.size());
    EXPECT_EQ(planned.size(), std::max(expectedPlanned, chosen.size()));
    for (int p : chosen) EXPECT_TRUE(planned.count(p)) << "chosen position " << p << " has no planned ball";
    for (int p : banned) EXPECT_FALSE(planned.count(p)) << "banned position " << p << " has a planned ball";
    // The cells open to a click are exactly those with a planned ball.
    EXPECT_EQ(std::set<int>(group.CanClickId.begin(), group.CanClickId.end()), planned);
}

TEST_F(BallPlanTest, PlannedBallsStandOnlyOnChosenAndFillerPositions) {
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        // Seeded before info is built, because the plan is already there once the constructor
        // returns.
        Seed(seed);
        CreatBallCardsInfo info(2);
        // Eight positions of column 0 and row 4, three banned positions; then a card without a pattern.
        std::vector<int> pattern = ClassicBingoType::GetClassicBingoCellIndex("row0");
        for (int p : ClassicBingoType::GetClassicBingoCellIndex("col4"))
            if (std::find(pattern.begin(), pattern.end(), p) == pattern.end()) pattern.push_back(p);
        // The two lines share one corner, added once, which makes nine positions; the last is
        // dropped.
        pattern.resize(8);
        ExpectFill(info, 0, pattern, {1, 7, 13});
        ExpectFill(info, 1, {}, {1, 2, 3, 5, 6, 7, 8, 9, 11, 13, 16, 18});
    }
}

TEST_F(BallPlanTest, FewerFreePositionsThanWantedFillsAllThatRemain) {
    CreatBallCardsInfo info(1);
    std::vector<int> banned;
    for (int p = 0; p < 25; ++p)
        if (p % 5 != 0 && p != 12) banned.push_back(p);  // only column 0 and the centre stay free
    // Six positions stay free, so six planned balls are expected instead of 15.
    ExpectFill(info, 0, {}, banned);
}

TEST_F(BallPlanTest, CardsOfOneRoundMayShareBallsButEachUsesTheWholePlan) {
    CreatBallCardsInfo info(6);
    const std::vector<int> plan = info.channelBall.GetBallList();
    // The same balls as the plan, perhaps in another order, hence the sorting of both lists.
    std::vector<int> shuffled = info.GetBallList();
    std::sort(shuffled.begin(), shuffled.end());
    std::vector<int> sorted = plan;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(shuffled, sorted);
    // Planned numbers reach a card only when it is built. There are always enough others: a column
    // has 15 numbers and the plan takes at most 9, leaving 6 or more for five cells.
    for (const CardGroup& group : info.buildCardGrops)
        for (int number : group.CellNumberList())
            EXPECT_EQ(std::find(plan.begin(), plan.end(), number), plan.end()) << "unbuilt card shows a planned number";
}

}  // namespace
}  // namespace core_test

}  // namespace core
