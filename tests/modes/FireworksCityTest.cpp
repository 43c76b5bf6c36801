// Fireworks City: the planning of winners and losers, fires growing with their column's daubs,
// the fifth daub's lock, fuse run, fireworks and banner, forced wins that never count twice, the
// tips demo and a whole round through the play screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "modes/fireworkscity/GameCoreFireworksCity.h"
#include "modes/fireworkscity/LC_CardFireworksCity.h"
#include "tests/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

using modes::FireworksCityOption;
using modes::GameCoreFireworksCity;
using modes::LC_CardFireworksCity;

constexpr int kFireworksStage = 5;

class FireworksCityTest : public ModeTest {
protected:
    void UsePlan(std::vector<int> plan) { UsePlannedRules<GameCoreFireworksCity>(data::GameMode::FireworksCity, std::move(plan)); }
    // A one-card bench planned to lose: its wins come from daubs alone.
    LC_CardFireworksCity* Card() {
        UsePlan({0});
        Bench(data::GameMode::FireworksCity, 1);
        return BenchCard<LC_CardFireworksCity>(0);
    }
    bool Won() const { return Rules()->IsHitBingoCardLimit(0) && Rules()->GetBingoCount(0) == 1; }
    static bool Active(const engine::Component* c) { return c && c->gameObject()->ActiveSelf(); }
    static size_t Banners(const LC_CardFireworksCity& card) {
        return card.gameObject()->Find("AddBingoAnimTo")->ChildCount();
    }
    static int PlannedInColumn(core::GameCore& rules, int col) {
        return static_cast<int>(std::count_if(rules.planCallBallList.begin(), rules.planCallBallList.end(),
                                              [col](int ball) { return (ball - 1) / 15 == col; }));
    }
    void DaubColumn(LC_CardFireworksCity& card, int col, int count) {
        for (int row = 0; row < count; ++row) Daub(card, col + row * 5);
    }
};

TEST_F(FireworksCityTest, WinnersGetOneFullyPlannedColumnLosersNone) {
    UsePlan({1, 0, 1, 0, 1, 0});
    int checkedWinners = 0;
    for (int round = 0; round < 12; ++round) {
        Bench(data::GameMode::FireworksCity, 6);
        EXPECT_EQ(core::GameCore::DefaultLightedNum, 0);
        EXPECT_EQ(core::GameCore::currentBingoLimitCount, 1);
        bool everyColumnHasFive = true;
        for (int col = 0; col < 5; ++col) everyColumnHasFive = everyColumnHasFive && PlannedInColumn(*Rules(), col) >= 5;
        for (int k = 0; k < 6; ++k) {
            const std::vector<int> planned = PlannedPositions(*Rules(), k);
            int fullColumns = 0;
            for (int col = 0; col < 5; ++col) {
                int inColumn = 0;
                for (int row = 0; row < 5; ++row) inColumn += std::count(planned.begin(), planned.end(), col + row * 5) ? 1 : 0;
                fullColumns += inColumn == 5 ? 1 : 0;
            }
            if (k % 2 == 1) EXPECT_EQ(fullColumns, 0) << "round " << round << " loser " << k;
            else EXPECT_LE(fullColumns, 1) << "round " << round << " winner " << k;
            if (k % 2 == 0 && everyColumnHasFive) {
                EXPECT_EQ(fullColumns, 1) << "round " << round << " winner " << k;
                ++checkedWinners;
            }
            EXPECT_FALSE(CellAt(k, 12)->Lighten) << "no free centre";
        }
        EXPECT_EQ(Rules()->DebugBingoCreatInfo(), (std::vector<int>{1, 0, 1, 0, 1, 0}));
        engine::Object::DestroyImmediate(page_);
        Step();
    }
    EXPECT_GT(checkedWinners, 0);
}

TEST_F(FireworksCityTest, DaubsGrowTheirColumnsFireAndTheFifthLaunchesTheRocket) {
    LC_CardFireworksCity* card = Card();
    ASSERT_TRUE(card);
    FireworksCityOption& view = *card->fireworksCityOption;
    for (int col = 0; col < 5; ++col) EXPECT_FALSE(Active(view.Fire(col)));
    EXPECT_FALSE(Active(view.fireworksArmature.Get()));

    const size_t nodes = view.gameObject()->ChildCount();
    DaubColumn(*card, 2, 4);  // the centre is one of them
    EXPECT_EQ(card->cardWithColLeftCount[2], 1);
    EXPECT_TRUE(Active(view.Fire(2)));
    EXPECT_EQ(view.Fire(2)->growIndex, 4);
    EXPECT_FALSE(Active(view.Fire(1)));
    EXPECT_EQ(view.selfId[2], 4);
    EXPECT_EQ(view.gameObject()->ChildCount(), nodes + 4) << "one burst per daub";
    EXPECT_FALSE(CellViewAt(*card, 12)->gameObject()->ActiveSelf());
    Daub(*card, 0);
    EXPECT_TRUE(Active(view.Fire(0)));
    EXPECT_FALSE(Won());

    const engine::Vector2 fireStart = view.Fire(2)->transform().Position();
    CellViewAt(*card, 22)->OnForceClick();
    StepSeconds(0.4);  // the daub has ended
    EXPECT_TRUE(Won()) << "the fifth daub locks the card at once";
    EXPECT_TRUE(card->gameObject()->Find("LockBingoLimit")->ActiveSelf());
    EXPECT_EQ(view.Fire(2)->growIndex, 5);
    StepSeconds(0.5);
    EXPECT_EQ(view.Fire(2)->transform().Position(), fireStart) << "the fuse burns 0.6 s after the lock";
    EXPECT_TRUE(Active(view.Fire(0)));
    StepSeconds(0.3);
    EXPECT_FALSE(Active(view.Fire(0))) << "the other fires go out when the fuse starts";
    EXPECT_TRUE(Active(view.Fire(2)));
    ASSERT_TRUE(StepUntil([&] { return Active(view.fireworksArmature.Get()); }, 1));
    EXPECT_FALSE(view.rocket_IC.self->ActiveSelf());
    EXPECT_FALSE(Active(view.Fire(2)));
    const size_t banners = Banners(*card);
    ASSERT_TRUE(StepUntil([&] { return Banners(*card) > banners; }, 3)) << "the banner follows the fireworks";
    EXPECT_FALSE(Active(view.fireworksArmature.Get()));
    EXPECT_TRUE(StepUntil([&] { return Rules()->CanShortQuickGame(); }, 5)) << "the banner's end finishes the card";
}

TEST_F(FireworksCityTest, ADaubReachingALockedCardChangesNothing) {
    LC_CardFireworksCity* card = Card();
    ASSERT_TRUE(card);
    card->ForceClickCellToRandBingo();
    ASSERT_TRUE(Won());
    const size_t nodes = card->fireworksCityOption->gameObject()->ChildCount();
    card->OnCellNumberClickRight(CellViewAt(*card, 3), CellAt(0, 3));
    EXPECT_TRUE(CellViewAt(*card, 3)->gameObject()->ActiveSelf());
    EXPECT_EQ(card->cardWithColLeftCount[3], 5);
    EXPECT_EQ(card->fireworksCityOption->gameObject()->ChildCount(), nodes);
}

TEST_F(FireworksCityTest, AForcedBingoLaunchesWithoutAFuseRunAndNeverCountsTwice) {
    LC_CardFireworksCity* card = Card();
    ASSERT_TRUE(card);
    FireworksCityOption& view = *card->fireworksCityOption;
    Daub(*card, 1);
    const engine::Vector2 fireAt = view.Fire(1)->transform().Position();
    card->OnCellGetForceBingo(CellViewAt(*card, 7), CellAt(0, 7));
    EXPECT_TRUE(Won());
    EXPECT_TRUE(Active(view.fireworksArmature.Get())) << "the fireworks start at once";
    EXPECT_FALSE(Active(view.Fire(1)));
    EXPECT_EQ(view.Fire(1)->transform().Position(), fireAt);
    EXPECT_FALSE(view.rocket_IC.self->ActiveSelf());
    card->ForceClickCellToRandBingo();
    card->CheckBingo(true);
    StepSeconds(4);
    EXPECT_EQ(Rules()->GetBingoCount(0), 1);
    const size_t banners = Banners(*card);
    card->ForceClickCellToRandBingo();
    StepSeconds(4);
    EXPECT_EQ(Banners(*card), banners) << "one banner";
}

TEST_F(FireworksCityTest, ARocketDuringAColumnsLaunchAddsNoSecondBingo) {
    LC_CardFireworksCity* card = Card();
    ASSERT_TRUE(card);
    DaubColumn(*card, 4, 5);
    ASSERT_TRUE(Won());
    card->ForceClickCellToRandBingo();  // inside the 0.6 s before the fuse
    StepSeconds(5);
    EXPECT_EQ(Rules()->GetBingoCount(0), 1);
    EXPECT_TRUE(Rules()->CanShortQuickGame());
}

TEST_F(FireworksCityTest, TheTipsDemoCallsAFullColumnAndTwoMoreNumbers) {
    std::vector<int> balls;
    Bench(data::GameMode::FireworksCity, 1, [&](core::GameCore& rules) { balls = rules.RebuildForTipsData(5); });
    ASSERT_EQ(balls.size(), 7u);
    std::vector<int> sorted = balls;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "seven different numbers";
    int fullColumns = 0;
    for (int col = 0; col < 5; ++col) {
        int called = 0;
        for (int row = 0; row < 5; ++row) called += std::count(balls.begin(), balls.end(), CellAt(0, col + row * 5)->CellId) ? 1 : 0;
        fullColumns += called == 5 ? 1 : 0;
    }
    EXPECT_GE(fullColumns, 1);
    for (int ball : balls) {
        bool onCard = false;
        for (int pos = 0; pos < 25; ++pos) onCard = onCard || CellAt(0, pos)->CellId == ball;
        EXPECT_TRUE(onCard) << ball;
    }

    // The demo panel: its card wins and the cycle starts over on a new card.
    EXPECT_EQ(RunTipsDemoCycle(data::GameMode::FireworksCity, 25).size(), 7u);
}

TEST_F(FireworksCityTest, AWholeRoundWinsTheCardsWithAFullColumnAndPaysThem) {
    UsePlan({1, 0, 1, 0});
    ASSERT_TRUE(PlayRoundToSummary(kFireworksStage, 4));
    core::GameCore& rules = *Rules();
    bool everyColumnHasFive = true;
    for (int col = 0; col < 5; ++col) everyColumnHasFive = everyColumnHasFive && PlannedInColumn(rules, col) >= 5;
    for (int k = 0; k < 4; ++k) {
        auto* card = dynamic_cast<LC_CardFireworksCity*>(PlayCard(k));
        ASSERT_TRUE(card);
        const bool fullColumn = std::any_of(card->cardWithColLeftCount.begin(), card->cardWithColLeftCount.end(),
                                            [](const auto& entry) { return entry.second <= 0; });
        const int bingos = rules.GetBingoCount(k);
        EXPECT_EQ(bingos, fullColumn ? 1 : 0) << "card " << k;
        if (k % 2 == 1 && bingos > 0 && !card->LockAddProgess()) {
            // A loser's column is completed only with a daub that no call made (a power-up).
            bool daubedUncalled = false;
            for (const auto& [col, left] : card->cardWithColLeftCount) {
                if (left > 0) continue;
                for (int row = 0; row < 5; ++row) {
                    const int number = CellAt(k, col + row * 5)->CellId;
                    daubedUncalled = daubedUncalled || std::count(rules.calledBallList.begin(), rules.calledBallList.end(), number) == 0;
                }
            }
            EXPECT_TRUE(daubedUncalled) << "a loser's columns each miss a planned call: card " << k;
        }
        if (k % 2 == 0 && everyColumnHasFive) {
            EXPECT_EQ(bingos, 1) << "card " << k;
        }
    }
    ExpectBingoPayout(4);
}

}  // namespace
}  // namespace modes_test
