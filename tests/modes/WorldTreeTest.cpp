// World Tree: the planning of winners (picks in call order, three to a row from the bottom) and
// losers, growths every third daub that clear the rows from the bottom, the fifth growth's win,
// forced wins that count once, the tips demo and a whole round through the play screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/rules/GameCoreFactory.h"
#include "modes/worldtree/GameCoreWorldTree.h"
#include "modes/worldtree/LC_CardWorldTree.h"
#include "screens/tips/StageTipsBase.h"
#include "tests/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

using modes::GameCoreWorldTree;
using modes::LC_CardWorldTree;

int PlanIndex(const std::vector<int>& plan, int number) {
    const auto it = std::find(plan.begin(), plan.end(), number);
    return it == plan.end() ? -1 : static_cast<int>(it - plan.begin());
}

class WorldTreeTest : public ModeTest {
protected:
    void UsePlan(std::vector<int> plan) { UsePlannedRules<GameCoreWorldTree>(data::GameMode::WorldTree, std::move(plan)); }
    LC_CardWorldTree* Card() {
        Bench(data::GameMode::WorldTree, 1);
        return BenchCard<LC_CardWorldTree>(0);
    }
    bool Won() const { return Rules()->IsHitBingoCardLimit(0) && Rules()->GetBingoCount(0) == 1; }
    bool Shown(const LC_CardWorldTree& card, int pos) const { return CellViewAt(card, pos)->gameObject()->ActiveSelf(); }
    size_t Banners(const LC_CardWorldTree& card) const { return card.gameObject()->Find("AddBingoAnimTo")->ChildCount(); }
};

TEST_F(WorldTreeTest, AWinnersPicksFollowTheCallsThreeToARowFromTheBottomALoserHasFewerThanFifteen) {
    UsePlan({1, 0, 1, 0});
    for (int round = 0; round < 10; ++round) {
        core::GameCore* rules = Bench(data::GameMode::WorldTree, 4);
        ASSERT_TRUE(rules);
        EXPECT_EQ(core::GameCore::DefaultLightedNum, 0);
        EXPECT_EQ(core::GameCore::currentBingoLimitCount, 1);
        for (int k = 0; k < 4; ++k) {
            std::vector<int> planned = PlannedPositions(*rules, k);
            for (int pos = 0; pos < 25; ++pos) EXPECT_FALSE(CellAt(k, pos)->Lighten) << "nothing is daubed at build";
            if (k % 2 != 0) {
                EXPECT_TRUE(!planned.empty() && planned.size() <= 14) << planned.size();
                continue;
            }
            // Daubing the picks in call order, every growth clears only cells already daubed.
            std::sort(planned.begin(), planned.end(), [&](int a, int b) {
                return PlanIndex(rules->planCallBallList, CellAt(k, a)->CellId) <
                       PlanIndex(rules->planCallBallList, CellAt(k, b)->CellId);
            });
            EXPECT_EQ(planned.size(), 15u) << "round " << round << " card " << k;
            for (size_t growth = 0; (growth + 1) * 3 <= planned.size(); ++growth) {
                const int row = 4 - static_cast<int>(growth);
                for (size_t later = (growth + 1) * 3; later < planned.size(); ++later)
                    EXPECT_LT(planned[later] / 5, row) << "round " << round << " card " << k << " growth " << growth;
            }
        }
        EXPECT_EQ(Rules()->DebugBingoCreatInfo(), (std::vector<int>{1, 0, 1, 0}));
        engine::Object::DestroyImmediate(page_);
        Step();
    }
}

// Gaps of two and passed-over picks use up the plan before fifteen picks for about one winner in
// ten; those are drawn again, so every winner of a seeded run of many cards gets all fifteen.
TEST_F(WorldTreeTest, EveryWinnerOfManyRoundsGetsFifteenPlannedNumbers) {
    UsePlan({1, 1, 1, 1, 1, 1});
    core::GameCore::currentThemeType = data::GameMode::WorldTree;
    core::GameCore::PlayCardNum = 6;
    int shortWinners = 0;
    for (int round = 0; round < 50; ++round) {
        auto rules = core::GameCoreFactory::CreateForMode(data::GameMode::WorldTree);
        ASSERT_TRUE(rules);
        rules->InitCore();
        rules->PrepareCellBoard_Mode();
        rules->CreatCardCallBallData();
        for (int k = 0; k < 6; ++k)
            if (PlannedPositions(*rules, k).size() != 15u) ++shortWinners;
    }
    EXPECT_EQ(shortWinners, 0) << shortWinners << " of 300 winners got fewer than fifteen planned numbers";
}

TEST_F(WorldTreeTest, WinnerPicksFollowTheCallsAndAPickWithoutARowIsPassedOver) {
    // plan: the balls called, in order; every pick must be one or two places after the last
    // one drawn, each row's three picks must be called before any pick of a higher row, and a
    // column holds at most five picks.
    const std::vector<std::vector<int>> plans = {
        {1, 16, 31, 46, 61, 2, 17, 32, 47, 62, 3, 18, 33, 48, 63, 4, 19, 34, 49, 64, 5, 20, 35, 50, 65, 6, 21, 36, 51},
        {1, 2, 3, 4, 5, 6, 7, 8, 16, 17, 18, 19, 20, 21, 22, 23, 31, 32, 33, 34, 35, 36, 37, 38, 46, 47, 48, 49, 50},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
    };
    for (const std::vector<int>& plan : plans)
        for (int draw = 0; draw < 20; ++draw) {
            core::ChannelBall channel;  // the plan's balls stand on no other cell
            channel.CreatBalls(plan);
            core::CardGroup group;
            group.Creat25CellWithOutCallBall(channel);
            const std::vector<int> picks = GameCoreWorldTree::PlaceWinnerPicks(group, plan);
            const std::vector<int> numbers = group.CellNumberList();
            ASSERT_LE(picks.size(), 15u);
            for (size_t i = 0; i < picks.size(); ++i) {
                if (i > 0) {
                    EXPECT_LT(PlanIndex(plan, picks[i - 1]), PlanIndex(plan, picks[i])) << "call order";
                }
                const int pos = PlanIndex(numbers, picks[i]);
                ASSERT_GE(pos, 0) << "every pick is placed";
                EXPECT_LE(pos / 5, 4 - static_cast<int>(i / 3)) << "pick " << i << " lies in its row or above";
            }
            if (plan.size() == 29 && plan[1] == 16) {
                EXPECT_EQ(picks.size(), 15u) << "columns with room: nothing is passed over";
                EXPECT_LE(PlanIndex(plan, picks.front()), 1);
            }
            if (plan.size() == 10) {
                EXPECT_LE(picks.size(), 5u) << "one column holds five picks at most";
            }
        }
}

TEST_F(WorldTreeTest, EveryThirdDaubGrowsTheTreeAndClearsTheNextRowFromTheBottom) {
    LC_CardWorldTree* card = Card();
    ASSERT_TRUE(card);
    modes::WorldTreeModeUI& view = *card->worldTreeModeUI;
    EXPECT_TRUE(view.treeSmallArmature->gameObject()->ActiveSelf());
    EXPECT_TRUE(view.treeSmallArmature->IsPlaying());
    for (auto* tree : view.trees) EXPECT_FALSE(tree->gameObject()->ActiveSelf());

    Daub(*card, 20);
    Daub(*card, 21);
    EXPECT_EQ(card->growId, -1);
    EXPECT_TRUE(Shown(*card, 21)) << "a daubed cell stays until its row is cleared";
    Daub(*card, 15);  // any three daubs grow the tree
    EXPECT_EQ(card->growId, 0);
    EXPECT_EQ(card->counter, 0);
    EXPECT_FALSE(view.treeSmallArmature->gameObject()->ActiveSelf());
    EXPECT_TRUE(view.trees[0]->gameObject()->ActiveSelf());
    for (int pos = 20; pos < 25; ++pos) EXPECT_TRUE(CellAt(0, pos)->banSelectInMode);
    StepSeconds(0.8);
    for (int pos = 20; pos < 25; ++pos) {
        EXPECT_TRUE(CellAt(0, pos)->Lighten) << "the bottom row is daubed with its awards";
        EXPECT_FALSE(Shown(*card, pos));
    }
    EXPECT_TRUE(Shown(*card, 15)) << "a daub of a higher row stays until that row is cleared";
    EXPECT_EQ(card->counter, 0) << "a cleared row's daubs do not count";

    // Three daubs a row from row 3 up: the fifth growth's row clears, then the card wins.
    for (int pos : {16, 17, 18, 10, 11, 12, 5, 6, 7}) Daub(*card, pos);
    EXPECT_EQ(card->growId, 3);
    Daub(*card, 0);
    Daub(*card, 1);
    EXPECT_FALSE(Won());
    CellViewAt(*card, 20)->OnForceClick();  // cleared cells and daubed cells take no daub
    Daub(*card, 1);
    EXPECT_EQ(card->counter, 2);
    CellViewAt(*card, 2)->OnForceClick();
    StepSeconds(0.5);
    EXPECT_EQ(card->growId, 4);
    EXPECT_FALSE(Won()) << "the win waits for the row to clear";
    ASSERT_TRUE(StepUntil([&] { return Won(); }, 1.0));
    EXPECT_FALSE(Shown(*card, 4));
    for (auto* tree : view.trees) EXPECT_TRUE(tree->gameObject()->ActiveSelf()) << "earlier stages stay";
    Daub(*card, 7);
    EXPECT_EQ(card->growId, 4);
}

TEST_F(WorldTreeTest, AForcedBingoWinsAtOnceAndTheFifthGrowthDoesNotWinAgain) {
    LC_CardWorldTree* card = Card();
    ASSERT_TRUE(card);
    card->CheckBingo(false);
    EXPECT_FALSE(Rules()->IsHitBingoCardLimit(0)) << "only a forced check wins";
    card->ForceClickCellToRandBingo();
    EXPECT_TRUE(Won());
    const size_t banners = Banners(*card);
    // The growth routine still runs on the locked card: its fifth growth must not count again.
    card->growId = 3;
    card->counter = 2;
    card->OnCellNumberClickRight(CellViewAt(*card, 0), CellAt(0, 0));
    StepSeconds(1.5);
    EXPECT_EQ(card->growId, 4);
    EXPECT_EQ(Rules()->GetBingoCount(0), 1);
    EXPECT_EQ(Banners(*card), banners) << "one BINGO banner";
    card->CheckBingo(true);
    EXPECT_EQ(Rules()->GetBingoCount(0), 1);
}

TEST_F(WorldTreeTest, TheTipsDemoCallsThreeNumbersOfEachRowFromTheBottomAndWinsOnTheLast) {
    Bench(data::GameMode::WorldTree, 1);
    const std::vector<int> balls = Rules()->RebuildForTipsData(5);
    ASSERT_EQ(balls.size(), 15u) << "the argument is not a limit";
    for (size_t i = 0; i < balls.size(); ++i) {
        int pos = -1;
        for (int p = 0; p < 25; ++p) pos = CellAt(0, p)->CellId == balls[i] ? p : pos;
        ASSERT_GE(pos, 0);
        EXPECT_EQ(pos / 5, 4 - static_cast<int>(i / 3)) << "ball " << i;
    }

    screens::StageTipsBase* tips = OpenTipsDemo(data::GameMode::WorldTree);
    ASSERT_TRUE(tips);
    auto* demo = dynamic_cast<LC_CardWorldTree*>(tips->DemoCard());
    ASSERT_TRUE(demo);
    ASSERT_TRUE(StepUntil([&] { return tips->gameCore->GetBingoCount(0) == 1; }, 45));
    EXPECT_EQ(demo->growId, 4);
    EXPECT_EQ(tips->gameCore->calledBallList.size(), 15u) << "the win comes with the last ball";
    ASSERT_TRUE(StepUntil([&] { return tips->DemoCard() && tips->DemoCard() != demo; }, 15));
}

TEST_F(WorldTreeTest, AWholeRoundWinsThePlannedCardsAndPaysTheirBingos) {
    UsePlan({1, 0, 1, 0});
    ASSERT_TRUE(PlayRoundToSummary(21, 4));
    core::GameCore& rules = *Rules();
    for (int k = 0; k < 4; ++k) {
        auto* card = dynamic_cast<LC_CardWorldTree*>(PlayCard(k));
        ASSERT_TRUE(card);
        EXPECT_EQ(rules.GetBingoCount(k), card->growId == 4 || card->LockAddProgess() ? 1 : 0) << "card " << k;
        if (k % 2 == 0) {
            EXPECT_EQ(rules.GetBingoCount(k), 1) << "its fifteen picks were called: card " << k;
        }
    }
    ExpectBingoPayout(4);
}

}  // namespace
}  // namespace modes_test
