// Fly To Sky: the planning of winners and losers, the arrows a column's daubs leave (small ones
// and merged ones over touching rows), the balloon's flight that wins, forced wins, the tips demo
// and a whole round through the play screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "modes/flytosky/GameCoreFlyToSky.h"
#include "modes/flytosky/LC_CardFlyToSky.h"
#include "tests/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

using modes::FlyToSkyModeUI;
using modes::GameCoreFlyToSky;
using modes::LC_CardFlyToSky;

constexpr int kStage = 18;

// Cells are numbered row by row, so cell row * 5 + col belongs to column col; column 2 is cells 2,
// 7, 12, 17 and 22. The helpers and tests all rest on that layout.
class FlyToSkyTest : public ModeTest {
protected:
    // Takes one entry per card, 1 for a planned winner and 0 for a planned loser. The tests call
    // it before the bench or round is built, because the boards are planned during that build.
    void UsePlan(std::vector<int> plan) { UsePlannedRules<GameCoreFlyToSky>(data::GameMode::FlyToSky, std::move(plan)); }
    LC_CardFlyToSky* Card() {
        Bench(data::GameMode::FlyToSky, 1);
        return BenchCard<LC_CardFlyToSky>(0);
    }
    // Asks for exactly one bingo, so a card that was credited twice counts as not won and fails
    // the test as well.
    bool Won() const { return Rules()->IsHitBingoCardLimit(0) && Rules()->GetBingoCount(0) == 1; }
    // Columns whose five cells all carry planned balls.
    static std::vector<int> FullyPlannedColumns(core::GameCore& rules, int card) {
        const std::vector<int> planned = PlannedPositions(rules, card);
        std::vector<int> full;
        for (int col = 0; col < 5; ++col) {
            int n = 0;
            // The count is reduced to 0 or 1, so a position listed twice among the planned ones
            // cannot make a column of four look like five.
            for (int row = 0; row < 5; ++row) n += std::count(planned.begin(), planned.end(), row * 5 + col) > 0 ? 1 : 0;
            if (n == 5) full.push_back(col);
        }
        return full;
    }
    // Rows of a column's small arrows that are showing.
    static std::set<int> ShownSmallRows(const FlyToSkyModeUI& view, int col) {
        std::set<int> rows;
        // An arrow whose image is gone or inactive is skipped, and the handle is tested before it
        // is followed. The set drops the order of the daubs, so only the rows still visible are
        // compared.
        for (const auto& cell : view.SmallArrows(col))
            if (cell.smallCellImage.Get() && cell.smallCellImage->gameObject()->ActiveSelf()) rows.insert(cell.rowId);
        return rows;
    }
    // The rows of each merged arrow of a column, in creation order.
    static std::vector<std::set<int>> MergedRows(const FlyToSkyModeUI& view, int col) {
        // The outer vector keeps the arrows' order, which lets a test pair an entry here with the
        // same index in GrowArrows; the inner sets make the order of rows within one arrow
        // irrelevant.
        std::vector<std::set<int>> out;
        for (const auto& arrow : view.GrowArrows(col)) out.emplace_back(arrow.rowId.begin(), arrow.rowId.end());
        return out;
    }
};

TEST_F(FlyToSkyTest, AWinnerHasOneColumnOfPlannedBallsALoserABannedCellInEveryColumn) {
    UsePlan({1, 0, 1, 0});
    for (int round = 0; round < 12; ++round) {
        Bench(data::GameMode::FlyToSky, 4);
        EXPECT_EQ(core::GameCore::DefaultLightedNum(), 0);
        EXPECT_EQ(core::GameCore::currentBingoLimitCount(), 1);
        for (int k = 0; k < 4; ++k) {
            // A winner must have exactly one full column, not merely one or more. Zero for a loser
            // means that each of its five columns holds at least one cell without a planned ball.
            EXPECT_EQ(FullyPlannedColumns(*Rules(), k).size(), k % 2 == 0 ? 1u : 0u) << "round " << round << " card " << k;
            for (int pos = 0; pos < 25; ++pos) EXPECT_FALSE(CellAt(k, pos)->Lighten) << "nothing is daubed at build";
        }
        // The old page is torn down and a frame is run before the next bench is built. The rules
        // stay reachable through Rules() afterwards, which the check after the loop depends on.
        engine::Object::DestroyImmediate(page_);
        Step();
    }
    auto& rules = dynamic_cast<GameCoreFlyToSky&>(*Rules());
    // Preparing again must leave each column type in the list once. Appending without clearing
    // would give repeats and fail the comparison.
    rules.PrepareCellBoard_Mode();  // as every tips-demo loop does
    EXPECT_EQ(rules.GetCanBingoType(), (std::vector<std::string>{"col0", "col1", "col2", "col3", "col4"}));
}

TEST_F(FlyToSkyTest, DaubsOfAColumnLeaveSmallArrowsAndMergeTouchingRows) {
    struct Case {
        std::vector<int> rows;  // daubed in this order
        std::set<int> shownSmall;
        std::vector<std::set<int>> merged;
    };
    // A daub that touches no daubed row shows a small arrow; one that touches a row joins a merged
    // arrow instead and shows no small one. For {0, 1, 3, 2}, row 0 is small, row 1 makes {0, 1},
    // row 3 is small, and row 2 bridges them into {0, 1, 2, 3}, leaving small arrows 0 and 3
    // showing.
    const Case cases[] = {
        {{0}, {0}, {}},
        {{0, 1, 2}, {0}, {{0, 1, 2}}},
        {{0, 2, 1}, {0, 2}, {{0, 1, 2}}},
        {{0, 1, 3, 2}, {0, 3}, {{0, 1, 2, 3}}},
        {{0, 3, 1}, {0, 3}, {{0, 1}}},
        {{4, 2, 3}, {4, 2}, {{2, 3, 4}}},
    };
    for (const Case& c : cases) {
        LC_CardFlyToSky* card = Card();
        ASSERT_TRUE(card);
        const std::string name = ::testing::PrintToString(c.rows);
        for (int row : c.rows) Daub(*card, row * 5 + 1);
        StepSeconds(1);
        const FlyToSkyModeUI& view = *card->flyToSkyModeUI;
        EXPECT_EQ(ShownSmallRows(view, 1), c.shownSmall) << name;
        EXPECT_EQ(MergedRows(view, 1), c.merged) << name;
        for (int row : c.rows) EXPECT_FALSE(CellViewAt(*card, row * 5 + 1)->gameObject()->ActiveSelf()) << name;
        // No case daubs more than four rows, so the column is never full and the flag that marks a
        // started flight must stay down.
        EXPECT_FALSE(card->fillAim) << name;
        engine::Object::DestroyImmediate(page_);
        Step();
    }
}

TEST_F(FlyToSkyTest, AMergedArrowSpansItsRowsAndTheFullColumnsArrowComesToTheFront) {
    LC_CardFlyToSky* card = Card();
    ASSERT_TRUE(card);
    // Skipping row 2 leaves two separate pairs, both of which touch the missing middle row.
    for (int row : {0, 1, 3, 4}) Daub(*card, row * 5 + 2);
    StepSeconds(1);
    const FlyToSkyModeUI& view = *card->flyToSkyModeUI;
    // This has to be fatal, because the next lines index both merged arrows.
    ASSERT_EQ(MergedRows(view, 2), (std::vector<std::set<int>>{{0, 1}, {3, 4}}));
    // These references are kept across the fifth daub, so the later sibling check needs the first
    // arrow to be resized in place and not replaced by a new object.
    engine::RectTransform& upper = view.GrowArrows(2)[0].growImage->gameObject()->Rect();
    engine::RectTransform& lower = view.GrowArrows(2)[1].growImage->gameObject()->Rect();
    const float cellHeight = view.SmallArrows(2)[0].smallCellImage->gameObject()->Rect().SizeDelta().y;
    EXPECT_FLOAT_EQ(upper.SizeDelta().y, 2 * cellHeight);
    // Cells 2 and 7 are rows 0 and 1 of the column, so an arrow covering both is centred halfway
    // between them.
    EXPECT_NEAR(upper.Position().y, (card->CellWorldPos(2).y + card->CellWorldPos(7).y) / 2, 0.01);
    EXPECT_NEAR(upper.Position().x, card->CellWorldPos(2).x, 0.01);
    EXPECT_LT(upper.gameObject()->SiblingIndex(), lower.gameObject()->SiblingIndex());

    Daub(*card, 12);  // the fifth row: the first arrow grows over the whole column
    StepSeconds(0.2);
    // The second arrow keeps its rows {3, 4} although the first now covers them too. Rows can
    // therefore belong to two merged arrows, and the sibling order decides which one is seen.
    EXPECT_EQ(MergedRows(view, 2), (std::vector<std::set<int>>{{0, 1, 2, 3, 4}, {3, 4}}));
    EXPECT_GT(upper.gameObject()->SiblingIndex(), lower.gameObject()->SiblingIndex()) << "drawn over the other";
    EXPECT_TRUE(card->fillAim);
}

TEST_F(FlyToSkyTest, AFullColumnFliesTheBalloonAndTheCardWinsWhenTheFlightEnds) {
    LC_CardFlyToSky* card = Card();
    ASSERT_TRUE(card);
    engine::ArmatureComponent* balloon = card->flyToSkyModeUI->balloonArmature.Get();
    ASSERT_TRUE(balloon);
    EXPECT_EQ(balloon->LastAnimationName(), FlyToSkyModeUI::kStandAnimation);
    EXPECT_TRUE(balloon->IsPlaying());
    // Row 3 is left out, so cells 13, 3, 23 and 8 are daubed and only cell 18 is missing from
    // column 3.
    for (int row : {2, 0, 4, 1}) Daub(*card, row * 5 + 3);
    CallBall(0);  // an interval without a ball changes nothing
    EXPECT_FALSE(card->fillAim);
    Daub(*card, 3 * 5 + 3);
    // The flag rises with the fifth daub while the win is still pending, so it means that the
    // flight has begun and not that the card has won.
    EXPECT_TRUE(card->fillAim);
    EXPECT_EQ(balloon->LastAnimationName(), FlyToSkyModeUI::kFlyAnimation);
    EXPECT_FALSE(Won()) << "the card wins when the balloon has flown";

    Daub(*card, 0);  // during the flight a daub only hides its cell
    EXPECT_FALSE(CellViewAt(*card, 0)->gameObject()->ActiveSelf());
    EXPECT_TRUE(card->flyToSkyModeUI->SmallArrows(0).empty());
    // The time limit is the length of the fly animation plus half a second of slack, so a changed
    // animation does not need a new number here.
    ASSERT_TRUE(StepUntil([&] { return Won(); }, balloon->Duration(FlyToSkyModeUI::kFlyAnimation) + 0.5));
    card->CheckBingo(true);
    EXPECT_EQ(Rules()->GetBingoCount(0), 1) << "the card wins once";
}

TEST_F(FlyToSkyTest, AForcedBingoWinsAtOnceWithoutTheFlight) {
    LC_CardFlyToSky* card = Card();
    ASSERT_TRUE(card);
    card->CheckBingo(false);
    EXPECT_FALSE(Rules()->IsHitBingoCardLimit(0)) << "only a forced check wins";
    // No time is stepped between this call and the check, so the win cannot have come from an
    // animation ending.
    card->ForceClickCellToRandBingo();
    EXPECT_TRUE(Won());
    EXPECT_FALSE(card->fillAim);
    EXPECT_EQ(card->flyToSkyModeUI->balloonArmature->LastAnimationName(), FlyToSkyModeUI::kStandAnimation);
}

TEST_F(FlyToSkyTest, TheTipsDemoCallsAColumnAndTwoMoreNumbersAndWins) {
    Bench(data::GameMode::FlyToSky, 1);
    auto& rules = dynamic_cast<GameCoreFlyToSky&>(*Rules());
    const std::vector<int> balls = rules.RebuildForTipsData(5);
    // Seven numbers are the five of one column plus two others. Two extras cannot complete a
    // second column, which is why exactly one full column is expected below.
    ASSERT_EQ(balls.size(), 7u);
    EXPECT_EQ(std::set<int>(balls.begin(), balls.end()).size(), 7u);
    int fullColumns = 0;
    for (int col = 0; col < 5; ++col) {
        int called = 0;
        for (int row = 0; row < 5; ++row)
            called += std::count(balls.begin(), balls.end(), CellAt(0, row * 5 + col)->CellId) > 0 ? 1 : 0;
        fullColumns += called == 5 ? 1 : 0;
    }
    EXPECT_EQ(fullColumns, 1);

    // The demo panel itself: its card flies and wins, and the cycle starts over on a new card.
    RunTipsDemoCycle(data::GameMode::FlyToSky, 25, [&](screens::StageTipsBase&, core::LC_CardBase& card) {
        auto* demo = dynamic_cast<LC_CardFlyToSky*>(&card);
        ASSERT_TRUE(demo);
        // A forced bingo leaves this flag false, as the test above shows, so it tells a win by
        // flight from a forced one.
        EXPECT_TRUE(demo->fillAim) << "won by the flight";
    });
}

TEST_F(FlyToSkyTest, AWholeRoundWinsTheCardsThatFillAColumnAndPaysTheirBingos) {
    UsePlan({1, 0, 1, 0});
    ASSERT_TRUE(PlayRoundToSummary(kStage, 4));
    core::GameCore& rules = *Rules();
    for (int k = 0; k < 4; ++k) {
        auto* card = dynamic_cast<LC_CardFlyToSky*>(PlayCard(k));
        ASSERT_TRUE(card);
        // The columns are read from the cells actually daubed and not from the plan, because
        // power-ups can daub cells that the plan left out.
        std::vector<int> fullColumns;
        for (int col = 0; col < 5; ++col) {
            bool full = true;
            for (int row = 0; row < 5; ++row) full = full && CellAt(k, row * 5 + col)->Lighten;
            if (full) fullColumns.push_back(col);
        }
        // Several full columns still pay a single bingo, since the card is finished by its first.
        EXPECT_EQ(rules.GetBingoCount(k), fullColumns.empty() ? 0 : 1) << "card " << k;
        EXPECT_EQ(card->fillAim, !fullColumns.empty()) << "card " << k;
        if (k % 2 == 0) {
            EXPECT_EQ(rules.GetBingoCount(k), 1) << "a card planned to win fills its column: card " << k;
        } else {
            // A card planned to lose fills a column only when a lighting power-up daubed its
            // banned cell, whose number is never called.
            for (int col : fullColumns) {
                // One uncalled number in the column is enough to show that the calls alone did not
                // fill it.
                bool uncalled = false;
                for (int row = 0; row < 5; ++row) uncalled = uncalled || !rules.IsCalledBall(CellAt(k, row * 5 + col)->CellId);
                EXPECT_TRUE(uncalled) << "card " << k << " column " << col;
            }
        }
    }
    ExpectBingoPayout(4);
}

}  // namespace
}  // namespace modes_test
