// The Square Bomb mode: the bomb's square on the board, the planning of winners and losers, the
// meter, the blackout after a daub and after a bomb, the forced bingo, the tips demo's cycle and
// one whole round through the play screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/rules/GameCoreFactory.h"
#include "modes/squarebomb/GameCoreSquareBomb.h"
#include "modes/squarebomb/LC_CardSquareBomb.h"
#include "tests/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

using modes::GameCoreSquareBomb;
using modes::LC_CardSquareBomb;

// Checks a mode in which three daubs charge a bomb that clears a two-by-two square, and a card is
// won once no cell of it is shown. Some tests build the rules object alone and inspect its plan.
// Others lay cards on a bench, daub by position and step simulated time, because a bomb fires at
// the third daub but clears its cells later. Cell positions run from 0 to 24, row by row, so pos %
// 5 is the column and pos / 5 the row.
constexpr int kSquareBombStage = 23;

TEST(SquareBombSquareTest, TheSquareStaysOnTheBoard) {
    // The arrays are compared in order: the start, its neighbour in the row, its neighbour in the
    // column, then the diagonal cell. From 24 both steps turn back, giving 23, then 19, then 18.
    struct Row { int start; std::array<int, 4> square; };
    const Row rows[] = {
        {0, {0, 1, 5, 6}},       {12, {12, 13, 17, 18}},  // down and right
        {4, {4, 3, 9, 8}},       {9, {9, 8, 14, 13}},     // last column: to the left
        {20, {20, 21, 15, 16}},  {22, {22, 23, 17, 18}},  // last row: upwards
        {24, {24, 23, 19, 18}},                           // the last corner: both
    };
    for (const Row& row : rows) EXPECT_EQ(GameCoreSquareBomb::GetBombPos(row.start), row.square) << "start " << row.start;
}

// Fixture for rounds with a fixed outcome. UsePlan decides which cards should win, Round lays them
// out, and KeepOnly brings a card close to its blackout without playing the daubs that would lead
// there.
class SquareBombTest : public ModeTest {
protected:
    // The plan has one entry per card, 1 for a winner and 0 for a loser, so its size is also the
    // card count. It must be in place before Bench creates the rules. UsePlan receives a copy,
    // which keeps plan.size() valid on the next line. The result is the first card and may be
    // null, so callers assert it.
    LC_CardSquareBomb* Round(std::vector<int> plan) {
        UsePlan(plan);
        Bench(data::GameMode::SquareBomb, static_cast<int>(plan.size()));
        return BenchCard<LC_CardSquareBomb>(0);
    }
    static void UsePlan(std::vector<int> plan) { UsePlannedRules<GameCoreSquareBomb>(data::GameMode::SquareBomb, std::move(plan)); }
    // Hides every cell view of the card but those at `keep`, as earlier daubs would have.
    void KeepOnly(LC_CardSquareBomb& card, const std::set<int>& keep) {
        // Just the views are switched off; the cell data is left alone. A cell hidden here
        // therefore still has Lighten false, and the test of a bomb with no cell left relies on
        // that.
        for (int pos = 0; pos < 25; ++pos)
            if (!keep.count(pos)) CellViewAt(card, pos)->gameObject()->SetActive(false);
    }
    bool Shown(LC_CardSquareBomb& card, int pos) { return CellViewAt(card, pos)->gameObject()->ActiveSelf(); }
    // Both halves matter: the card must be locked, and it must hold exactly one bingo, so a card
    // locked without a bingo or paid twice does not pass.
    bool Won() const { return Rules()->IsHitBingoCardLimit(0) && Rules()->GetBingoCount(0) == 1; }
};

TEST_F(SquareBombTest, AWinnersUnplannedCellsAreItsBombsSquaresAndALoserHasTwelvePlannedCells) {
    // The planned cells differ from round to round, so the rules below are checked over many plans
    // instead of one lucky layout.
    for (int round = 0; round < 20; ++round) {
        UsePlan({1, 0, 1, 0});
        // No bench is used here, so the mode and the card count are set by hand before the rules
        // are created. PlayCardNum has to match the four entries of the plan.
        core::GameCore::currentThemeType = data::GameMode::SquareBomb;
        core::GameCore::PlayCardNum = 4;
        auto rules = core::GameCoreFactory::CreateForMode(data::GameMode::SquareBomb);
        ASSERT_TRUE(rules);
        rules->InitCore();
        rules->PrepareCellBoard_Mode();
        EXPECT_EQ(core::GameCore::DefaultLightedNum, 0);
        EXPECT_EQ(core::GameCore::currentBingoLimitCount, 1);
        // Cards and balls are dealt last, after InitCore and PrepareCellBoard_Mode; the planned
        // positions and squares read below come from this call.
        rules->CreatCardCallBallData();
        const auto& squareBomb = dynamic_cast<const GameCoreSquareBomb&>(*rules);
        for (int k = 0; k < 4; ++k) {
            const std::vector<int> plannedPos = PlannedPositions(*rules, k);
            const std::set<int> planned(plannedPos.begin(), plannedPos.end());
            for (int pos = 0; pos < 25; ++pos) EXPECT_FALSE(rules->GetCellData(k, pos % 5, pos / 5)->Lighten);
            const std::vector<int>& squares = squareBomb.PlannedSquares(k);
            // The plan alternates 1 and 0, so odd cards are the losers. Their twelve planned cells
            // make four bombs, and none of these has a square laid down in advance.
            if (k % 2 != 0) {
                EXPECT_EQ(planned.size(), 12u) << "round " << round << " card " << k;
                EXPECT_TRUE(squares.empty()) << "a loser's bombs aim at random";
                continue;
            }
            // Three daubs fire one bomb, so a winner's planned cells come in threes: 15 give five
            // bombs and leave 10 cells to clear, 18 give six bombs and leave 7.
            ASSERT_TRUE(planned.size() == 15 || planned.size() == 18) << "round " << round << ": " << planned.size();
            const size_t bombs = planned.size() / 3;
            EXPECT_LE(squares.size(), bombs) << "the daubs fire every planned square";
            // Fired in order, each square's top-left cell is one no square before it cleared,
            // and together they clear exactly the cells without planned numbers.
            std::set<int> cleared;
            for (int topLeft : squares) {
                // Outside the last column and the last row GetBombPos goes right and down, so this
                // check guarantees that the position really is the top-left cell of its square.
                ASSERT_TRUE(topLeft % 5 < 4 && topLeft / 5 < 4) << topLeft;
                // Squares may overlap, but a later one must not start on a cell that an earlier
                // one has already cleared.
                EXPECT_FALSE(cleared.count(topLeft)) << "round " << round << ": square " << topLeft << " anchors on a cleared cell";
                for (int pos : GameCoreSquareBomb::GetBombPos(topLeft)) cleared.insert(pos);
            }
            // Both counts are 0 or 1, so being unequal means the cell is in exactly one set. A
            // cell in both would be bombed before its number could be daubed; a cell in neither
            // would stay shown and block the blackout.
            for (int pos = 0; pos < 25; ++pos)
                EXPECT_NE(cleared.count(pos), planned.count(pos)) << "round " << round << " card " << k << " cell " << pos;
        }
        EXPECT_EQ(rules->DebugBingoCreatInfo(), (std::vector<int>{1, 0, 1, 0}));
    }
}

// Seeded rounds of six cards, planned to win and to lose in turn: every planned number is tapped
// when it is called, at the fastest call speed the settings offer (3 s), so bombs overlap.
TEST_F(SquareBombTest, PlannedWinnersDaubedInFullAreClearedAndPlannedLosersRarelyAre) {
    constexpr int kRounds = 10;
    constexpr double kCallSeconds = 3.0;
    int winners = 0, winnersWon = 0, losers = 0, losersWon = 0;
    for (int round = 0; round < kRounds; ++round) {
        UsePlan({1, 0, 1, 0, 1, 0});
        core::GameCore* rules = Bench(data::GameMode::SquareBomb, 6);
        ASSERT_TRUE(rules);
        // A copy, so the loop does not depend on what the running round does to its own list.
        const std::vector<int> balls = rules->planCallBallList;
        for (int ball : balls) {
            // The ball is entered as called before the cells are tapped. The taps then go through
            // OnClick, and a cell that cannot be clicked at that moment is passed over.
            rules->AddCalledBallListForTips(ball);
            for (int k = 0; k < 6; ++k)
                for (int pos = 0; pos < 25; ++pos)
                    if (core::LC_Cell* cell = CellViewAt(*BenchCard<LC_CardSquareBomb>(k), pos);
                        cell->CellCanClick() && CellAt(k, pos)->CellId == ball)
                        cell->OnClick();
            StepSeconds(kCallSeconds);
        }
        StepSeconds(8);  // the last bombs land
        for (int k = 0; k < 6; ++k) {
            const bool won = rules->GetBingoCount(k) == 1;
            if (k % 2 == 0) {
                ++winners;
                winnersWon += won ? 1 : 0;
                EXPECT_TRUE(won) << "round " << round << " card " << k << " is not cleared";
            } else {
                ++losers;
                losersWon += won ? 1 : 0;
            }
        }
        // The page is destroyed and one step is run before the next round, so its bench does not
        // start beside the old cards.
        engine::Object::DestroyImmediate(page_);
        Step();
    }
    // Ten rounds with three winners each make 30 winners, and all of them must be cleared. The 30
    // losers are drawn at random, so they get a small allowance instead of zero.
    EXPECT_EQ(winnersWon, winners);
    // A loser's twelve daubs fire four random bombs: a blackout is far below one card in a hundred.
    EXPECT_LE(losersWon, 2) << losersWon << " of " << losers << " planned losers were cleared";
}

TEST_F(SquareBombTest, TheMeterFillsByThirdsAndEmptiesAfterTheThirdDaub) {
    LC_CardSquareBomb* card = Round({1});
    ASSERT_TRUE(card && card->squareBombModeUI);
    const engine::Image* meter = card->squareBombModeUI->_progessInfo;
    ASSERT_TRUE(meter);
    EXPECT_FLOAT_EQ(meter->FillAmount(), 0.0f);
    const float expected[] = {1.0f / 3, 2.0f / 3};
    for (int daub = 0; daub < 2; ++daub) {
        Daub(*card, daub);
        // Long enough for the fill animation to end, so the meter is compared with its final value
        // for this daub.
        StepSeconds(0.6);
        EXPECT_NEAR(meter->FillAmount(), expected[daub], 1e-4) << "daub " << daub + 1;
        EXPECT_EQ(card->bombCounter, daub + 1);
    }
    // The counter returns to 0 and the target square is known within the daub itself. The meter
    // follows later and is read as empty after the next wait.
    Daub(*card, 2);
    EXPECT_EQ(card->bombCounter, 0);
    EXPECT_EQ(card->lastBombPos.size(), 4u) << "the third daub fires";
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(meter->FillAmount(), 0.0f);
    // A daub while the fill still runs completes it first.
    Daub(*card, 20);
    // No time passes between these two daubs, so the second meets a fill that has hardly begun.
    // Reaching two thirds shows that the first third was not lost.
    Daub(*card, 21);
    StepSeconds(0.6);
    EXPECT_NEAR(meter->FillAmount(), 2.0f / 3, 1e-4);
}

TEST_F(SquareBombTest, ThePlainDaubOfTheLastShownCellWinsAtOnce) {
    LC_CardSquareBomb* card = Round({0});
    ASSERT_TRUE(card);
    // Two shown cells mean two daubs, one short of a bomb, so the win has to come from the daub
    // itself.
    KeepOnly(*card, {7, 13});
    Daub(*card, 7);
    EXPECT_FALSE(Rules()->IsHitBingoCardLimit(0)) << "one cell is still shown";
    Daub(*card, 13);
    EXPECT_TRUE(Won());
    // The card is locked with its bingo at once, but the rules let the round be shortened only
    // some time later.
    EXPECT_TRUE(StepUntil([&] { return Rules()->CanShortQuickGame(); }, 5)) << "the banner's end finishes the card";
}

TEST_F(SquareBombTest, ABombThatClearsTheLastCellsWinsOnceTheyAreHidden) {
    LC_CardSquareBomb* card = Round({0});
    ASSERT_TRUE(card);
    // Whichever shown cell anchors it, the bomb's square is these four.
    KeepOnly(*card, {18, 19, 23, 24});
    // Two daubs are put on the counter by hand, so the next one is the third and fires.
    card->bombCounter = 2;
    Daub(*card, 24);
    // The cells are compared as a set because their order depends on the anchor: 18 gives 18, 19,
    // 23, 24, while 19 sits in the last column and gives 19, 18, 24, 23.
    EXPECT_EQ(std::set<int>(card->lastBombPos.begin(), card->lastBombPos.end()), (std::set<int>{18, 19, 23, 24}));
    EXPECT_FALSE(Rules()->IsHitBingoCardLimit(0)) << "three cells are shown until the blast";
    ASSERT_TRUE(StepUntil([&] { return Rules()->IsHitBingoCardLimit(0); }, 6));
    EXPECT_TRUE(Won());
    // Cell 24 is left out because the daub took it; these three can only have gone by the blast.
    for (int pos : {18, 19, 23}) {
        EXPECT_FALSE(Shown(*card, pos)) << pos;
        EXPECT_TRUE(CellAt(0, pos)->Lighten) << "a bombed cell is awarded like a daub: " << pos;
    }
}

TEST_F(SquareBombTest, ABombWithNoCellLeftStillPlaysThenTheCardWins) {
    LC_CardSquareBomb* card = Round({0});
    ASSERT_TRUE(card);
    // The daub takes the last shown cell, so the bomb has nothing left to aim at. It must still
    // choose a full square, and the win is put off until it has played.
    KeepOnly(*card, {6});
    card->bombCounter = 2;
    Daub(*card, 6);
    ASSERT_EQ(card->lastBombPos.size(), 4u);
    EXPECT_FALSE(Rules()->IsHitBingoCardLimit(0)) << "the blackout waits for the bomb";
    ASSERT_TRUE(StepUntil([&] { return Rules()->IsHitBingoCardLimit(0); }, 6));
    EXPECT_TRUE(Won());
    for (int pos : card->lastBombPos)
        if (pos != 6) {
            // KeepOnly hid these cells without awarding them, so a Lighten of true here would mean
            // that the bomb had awarded a hidden cell.
            EXPECT_FALSE(CellAt(0, pos)->Lighten) << "a cell already gone is not awarded again: " << pos;
        }
}

TEST_F(SquareBombTest, AForcedBingoWinsWithoutABlackoutAndALockedCardCountsNoDaub) {
    LC_CardSquareBomb* card = Round({0});
    ASSERT_TRUE(card);
    // The card is a planned loser with its cells still shown, so the bingo can only come from the
    // forced call. The daub after it meets a locked card and must change neither the bomb counter
    // nor the bingo count.
    card->ForceClickCellToRandBingo();
    EXPECT_TRUE(Won());
    Daub(*card, 3);
    EXPECT_EQ(card->bombCounter, 0);
    EXPECT_EQ(Rules()->GetBingoCount(0), 1);
}

TEST_F(SquareBombTest, TheTipsDemoCallsTwentyOneNumbersOfItsCardAndStartsOver) {
    Round({0});
    const std::vector<int> balls = Rules()->RebuildForTipsData(5);
    ASSERT_EQ(balls.size(), 21u);
    std::set<int> onCard;
    for (int pos = 0; pos < 25; ++pos) onCard.insert(CellAt(0, pos)->CellId);
    // As many distinct numbers as balls means that no ball is repeated. Twenty-one daubs are also
    // seven full bombs.
    EXPECT_EQ(std::set<int>(balls.begin(), balls.end()).size(), 21u);
    for (int ball : balls) EXPECT_TRUE(onCard.count(ball)) << ball;

    screens::StageTipsBase* tips = OpenTipsDemo(data::GameMode::SquareBomb);
    ASSERT_TRUE(tips);
    auto* demo = dynamic_cast<LC_CardSquareBomb*>(tips->DemoCard());
    ASSERT_TRUE(demo);
    ASSERT_TRUE(StepUntil([&] { return !demo->lastBombPos.empty(); }, 12)) << "the third daub fires a bomb";
    // Either the card is cleared, or every demo ball is called.
    ASSERT_TRUE(StepUntil([&] {
        return tips->gameCore->IsHitBingoCardLimit(0) || tips->gameCore->calledBallList.size() == 21;
    }, 60));
    // A new cycle is recognised by a different card object. The old pointer is only compared here,
    // never followed, because its card may be gone; a moment without any card does not count as a
    // restart.
    ASSERT_TRUE(StepUntil([&] { return tips->DemoCard() && tips->DemoCard() != demo; }, 15));
}

TEST_F(SquareBombTest, AWholeRoundEndsEachCardByItsBlackoutAndPaysItsBingos) {
    UsePlan({1, 0, 1, 0});
    ASSERT_TRUE(PlayRoundToSummary(kSquareBombStage, 4));
    core::GameCore& rules = *Rules();
    for (int k = 0; k < 4; ++k) {
        auto* card = dynamic_cast<LC_CardSquareBomb*>(PlayCard(k));
        ASSERT_TRUE(card);
        const int bingos = rules.GetBingoCount(k);
        // Locked and won must agree for each card, whatever was planned: a locked card without a
        // bingo fails, and so does a bingo on an open card.
        EXPECT_EQ(bingos, rules.IsHitBingoCardLimit(k) ? 1 : 0) << "a card is never lost: card " << k;
        // Checked in one direction only: a card with no shown cell must have won, while shown
        // cells prove nothing here.
        if (!card->AnyCellShown()) {
            EXPECT_EQ(bingos, 1) << "a cleared card is won: card " << k;
        }
    }
    ExpectBingoPayout(4);
}

}  // namespace
}  // namespace modes_test
