// Golden Apple: the kettles of winners and losers, the watering that grows the tree a stage per
// kettle and wins at the fourth, losers that keep four kettles, locked cards, forced wins, the
// tips demo and a whole round through the play screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "modes/goldenapple/GameCoreGoldenApple.h"
#include "modes/goldenapple/LC_CardGoldenApple.h"
#include "tests/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

using modes::GameCoreGoldenApple;
using modes::GoldenAppleModeUI;
using modes::LC_CardGoldenApple;

constexpr int kStage = 20;
// From the end of a kettle's daub to its watering's callback: grow 0.58 s, flight 0.35 s, one
// frame, watering 1.5 s, fade 1 s.
constexpr double kKettleSeconds = 0.58 + 0.35 + 1.5 + 1.0;

class GoldenAppleTest : public ModeTest {
protected:
    void UsePlan(std::vector<int> plan) { UsePlannedRules<GameCoreGoldenApple>(data::GameMode::GoldenApple, std::move(plan)); }
    // The reference cast throws when the current rules belong to another mode, so a wrong bench
    // stops the test at once.
    GameCoreGoldenApple& Apple() const { return dynamic_cast<GameCoreGoldenApple&>(*Rules()); }
    // A one-card bench whose kettles are `kettles`.
    LC_CardGoldenApple* Card(std::vector<int> kettles = {0, 6, 12, 18, 24}) {
        // The callback replaces the planned kettles of card 0 before the card is fetched. Tests
        // then daub through the card's own kettleId, which holds the same positions in the same
        // order.
        Bench(data::GameMode::GoldenApple, 1, [&](core::GameCore& rules) {
            dynamic_cast<GameCoreGoldenApple&>(rules).dictKettlePos[0] = kettles;
        });
        return BenchCard<LC_CardGoldenApple>(0);
    }
    bool Won(int card = 0) const { return Rules()->IsHitBingoCardLimit(card) && Rules()->GetBingoCount(card) == 1; }
    // Counts the kettles that the calls can reach: five for a planned winner, three or four for a
    // planned loser.
    static int PlannedKettles(core::GameCore& rules, const std::vector<int>& kettles, int card) {
        const std::vector<int> planned = PlannedPositions(rules, card);
        int n = 0;
        for (int pos : kettles) n += std::count(planned.begin(), planned.end(), pos) > 0 ? 1 : 0;
        return n;
    }
    static std::string TreeShown(const GoldenAppleModeUI& view) {
        const screens::FadeChangeAnim* fade = view.fadeChangeAnim.Get();
        const engine::Image* end = fade ? fade->endImage.Get() : nullptr;
        const engine::Image* start = fade ? fade->startImage.Get() : nullptr;
        // While the end image is active it carries the newer stage, so it takes precedence. The
        // start image is read only when no end image is showing.
        if (end && end->gameObject()->ActiveSelf()) return end->Sprite();
        return start ? start->Sprite() : "";
    }
};

TEST_F(GoldenAppleTest, WinnersHaveFiveCalledKettlesLosersThreeOrFour) {
    UsePlan({1, 0, 1, 0});
    // Counts are gathered over all rounds because a single build gives only two losers. Sixteen
    // rounds give 32 samples in which both three and four must turn up.
    std::set<int> loserCounts;
    for (int round = 0; round < 16; ++round) {
        Bench(data::GameMode::GoldenApple, 4);
        EXPECT_EQ(core::GameCore::DefaultLightedNum(), 0);
        EXPECT_EQ(core::GameCore::currentBingoLimitCount(), 1);
        // The size must still be four after many builds, which shows that entries of earlier
        // rounds do not pile up.
        ASSERT_EQ(Apple().dictKettlePos.size(), 4u) << "made anew by every planning";
        for (int k = 0; k < 4; ++k) {
            const std::vector<int> kettles = Apple().KettlesOf(k);
            ASSERT_EQ(std::set<int>(kettles.begin(), kettles.end()).size(), 5u) << "round " << round << " card " << k;
            EXPECT_EQ(BenchCard<LC_CardGoldenApple>(k)->kettleId, kettles);
            const int planned = PlannedKettles(*Rules(), kettles, k);
            if (k % 2 == 0) {
                EXPECT_EQ(planned, 5) << "round " << round << " card " << k;
            } else {
                EXPECT_TRUE(planned == 3 || planned == 4) << "round " << round << " card " << k << ": " << planned;
                loserCounts.insert(planned);
            }
            for (int pos = 0; pos < 25; ++pos) EXPECT_FALSE(CellAt(k, pos)->Lighten) << "nothing is daubed at build";
        }
        engine::Object::DestroyImmediate(page_);
        Step();
    }
    EXPECT_EQ(loserCounts, (std::set<int>{3, 4})) << "one or two kettles are kept off the calls";
}

TEST_F(GoldenAppleTest, EachKettleGrowsTheTreeAStageAndTheFourthWateringWins) {
    LC_CardGoldenApple* card = Card();
    ASSERT_TRUE(card);
    GoldenAppleModeUI& view = *card->goldenAppleModeUI;
    EXPECT_EQ(TreeShown(view), "Modes/apple_tree_0");
    Daub(*card, 1);  // not a kettle: the cell goes, nothing flies
    EXPECT_FALSE(CellViewAt(*card, 1)->gameObject()->ActiveSelf());
    // The id counts kettles that were accepted for watering, so a daub elsewhere leaves it at
    // zero.
    EXPECT_EQ(view.id, 0);
    for (int n = 1; n <= 3; ++n) {
        Daub(*card, card->kettleId[static_cast<size_t>(n - 1)]);
        // The id rises as soon as the kettle is daubed, while the picture follows only after the
        // watering. Both are checked, at their own times.
        EXPECT_EQ(view.id, n);
        StepSeconds(kKettleSeconds);
        EXPECT_EQ(TreeShown(view), "Modes/apple_tree_" + std::to_string(n)) << "after watering " << n;
        EXPECT_FALSE(Won());
    }
    Daub(*card, card->kettleId[3]);
    // This stops a second before the nominal 3.43 s, while the fourth watering is still running.
    // The win must then come within the next 1.5 s.
    StepSeconds(kKettleSeconds - 1.0);
    EXPECT_FALSE(Won()) << "the win comes when the fourth watering ends";
    ASSERT_TRUE(StepUntil([&] { return Won(); }, 1.5));
    EXPECT_EQ(TreeShown(view), "Modes/apple_tree_4");
}

TEST_F(GoldenAppleTest, AFifthKettleOnlyHidesItsCell) {
    LC_CardGoldenApple* card = Card();
    ASSERT_TRUE(card);
    GoldenAppleModeUI& view = *card->goldenAppleModeUI;
    // Only one frame passes between daubs, so all waterings overlap and the fifth kettle arrives
    // before the card has won. It is refused because four are already counted, not because the
    // card is locked.
    for (int pos : card->kettleId) {
        card->OnCellNumberClickRight(CellViewAt(*card, pos), CellAt(0, pos));
        Step();
    }
    EXPECT_EQ(view.id, 4);
    EXPECT_EQ(view._kettlePos->ChildCount(), 1u + 4u) << "the template and four flying kettles";
    EXPECT_FALSE(CellViewAt(*card, card->kettleId[4])->gameObject()->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return Won(); }, kKettleSeconds + 1));
    // The longer wait lets anything still running finish, so a second win from a late callback
    // would be noticed.
    StepSeconds(3);
    EXPECT_EQ(Rules()->GetBingoCount(0), 1) << "the card wins once";
}

TEST_F(GoldenAppleTest, ALoserKeepingFourKettlesCanWinOneKeepingThreeStaysOpen) {
    // Losers with one and with two kettles kept off the calls, whichever the planner draws first.
    UsePlan({0});
    std::set<int> seen;
    for (int round = 0; round < 40 && seen.size() < 2; ++round) {
        Bench(data::GameMode::GoldenApple, 1);
        auto* card = BenchCard<LC_CardGoldenApple>(0);
        ASSERT_TRUE(card);
        const std::vector<int> planned = PlannedPositions(*Rules(), 0);
        std::vector<int> callable;
        for (int pos : card->kettleId)
            if (std::count(planned.begin(), planned.end(), pos) > 0) callable.push_back(pos);
        // The insertion succeeds only for a count not met before, so each kind of loser is played
        // once. The loop ends when both are seen or after 40 builds, and the final check fails if
        // one is missing.
        if (seen.insert(static_cast<int>(callable.size())).second) {
            for (int pos : callable) Daub(*card, pos);
            StepSeconds(kKettleSeconds + 1);
            EXPECT_EQ(card->goldenAppleModeUI->id, static_cast<int>(callable.size()));
            // The card has no memory of being planned to lose: four waterings win, while three
            // leave the tree at stage three and the card open.
            EXPECT_EQ(Won(), callable.size() == 4) << callable.size() << " callable kettles";
            EXPECT_EQ(Rules()->IsHitBingoCardLimit(0), callable.size() == 4) << "never lost";
        }
        engine::Object::DestroyImmediate(page_);
        Step();
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4}));
}

TEST_F(GoldenAppleTest, AForcedBingoWinsDuringAWateringAndALockedCardKeepsItsCells) {
    LC_CardGoldenApple* card = Card();
    ASSERT_TRUE(card);
    // All four waterings are started, so their callbacks are still pending when the forced bingo
    // arrives.
    for (size_t i = 0; i < 4; ++i) Daub(*card, card->kettleId[i]);
    card->ForceClickCellToRandBingo();
    EXPECT_TRUE(Won()) << "at once, before the waterings end";
    const int late = card->kettleId[4];
    card->OnCellNumberClickRight(CellViewAt(*card, late), CellAt(0, late));  // a daub ending after the lock
    EXPECT_TRUE(CellViewAt(*card, late)->gameObject()->ActiveSelf());
    // The fifth kettle must not be counted on a locked card.
    EXPECT_EQ(card->goldenAppleModeUI->id, 4);
    StepSeconds(kKettleSeconds + 1);
    EXPECT_EQ(Rules()->GetBingoCount(0), 1) << "the fourth watering changes nothing";
}

TEST_F(GoldenAppleTest, TheTipsDemoCallsTheKettlesAndThreeMoreAndWins) {
    Bench(data::GameMode::GoldenApple, 1);
    const std::vector<int> balls = Apple().RebuildForTipsData(5);
    // Five kettles and three other numbers make eight, and the next check rules out repeats among
    // them.
    ASSERT_EQ(balls.size(), 8u);
    EXPECT_EQ(std::set<int>(balls.begin(), balls.end()).size(), 8u);
    for (int pos : Apple().KettlesOf(0))
        EXPECT_NE(std::find(balls.begin(), balls.end(), CellAt(0, pos)->CellId), balls.end()) << "kettle " << pos;

    // The demo panel itself: its card wins and the cycle starts over on a new card.
    RunTipsDemoCycle(data::GameMode::GoldenApple, 30, [&](screens::StageTipsBase&, core::LC_CardBase& card) {
        auto* demo = dynamic_cast<LC_CardGoldenApple*>(&card);
        ASSERT_TRUE(demo);
        // The demo calls all five kettles, but the count stops at four, the number that wins.
        EXPECT_EQ(demo->goldenAppleModeUI->id, 4);
    });
}

TEST_F(GoldenAppleTest, AWholeRoundWinsTheCardsWateredFourTimesAndPaysTheirBingos) {
    UsePlan({1, 0, 1, 0});
    ASSERT_TRUE(PlayRoundToSummary(kStage, 4));
    core::GameCore& rules = *Rules();
    for (int k = 0; k < 4; ++k) {
        auto* card = dynamic_cast<LC_CardGoldenApple*>(PlayCard(k));
        ASSERT_TRUE(card);
        const int waterings = card->goldenAppleModeUI->id;
        // The rule is checked both ways for each card, whatever was planned. A loser that kept
        // four kettles may therefore win, and one with three waterings must not.
        EXPECT_EQ(rules.GetBingoCount(k), waterings >= 4 ? 1 : 0) << "card " << k << " watered " << waterings;
        if (k % 2 == 0) {
            EXPECT_EQ(rules.GetBingoCount(k), 1) << "a card planned to win: card " << k;
        }
    }
    ExpectBingoPayout(4);
}

}  // namespace
}  // namespace modes_test
