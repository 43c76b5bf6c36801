// The Swamp Maze card on a bench round: the boat's win, the chaser's win, bites on every ball
// event, and what a finished card still does.
#include <gtest/gtest.h>

#include "modes/swampmaze/GameCoreSwampMaze.h"
#include "modes/swampmaze/LC_CardSwampMaze.h"
#include "tests/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

using modes::LC_CardSwampMaze;

// Plays a maze card on which a boat and a chaser both head for the same goal over opened cells.
// Card places the three and opens some cells, a test daubs the missing cell, and stepping time
// lets the walks run until the card locks with or without a bingo. Once the chaser stands next to
// the boat, ball events take the boat's hit points instead. The last two tests call the view's
// boat move and bite direction directly, without a daub.
class SwampMazeTest : public ModeTest {
protected:
    // One card with its chaser, boat and goal where the test wants them and `open` cells open.
    LC_CardSwampMaze* Card(int chaser, int boat, int goal, std::vector<int> open) {
        Bench(data::GameMode::SwampMaze, 1, [&](core::GameCore& rules) {
            // The order in the list is fixed: chaser, boat, goal. It is written in the set-up
            // callback, together with the opened cells, so the card is built from these places and
            // not from dealt ones.
            static_cast<modes::GameCoreSwampMaze&>(rules).dictOfCellPosOrder[0] = {chaser, boat, goal};
            for (int pos : open) PreOpen(0, pos);
        });
        return BenchCard<LC_CardSwampMaze>(0);
    }
    bool Locked() const { return Rules()->IsHitBingoCardLimit(0); }
    bool LostShown(LC_CardSwampMaze& card) const { return card.swampMazeModeUI->_lostCard->gameObject()->ActiveSelf(); }
};

TEST_F(SwampMazeTest, TheBoatReachingTheGoalWinsTheCardOnce) {
    LC_CardSwampMaze* card = Card(4, 20, 24, {21, 22});
    ASSERT_TRUE(card);
    // Cell 23 closes the bottom row 20, 21, 22, 23, 24 for the boat. The chaser at 4 has no open
    // cell beside it and cannot interfere.
    Daub(*card, 23);
    ASSERT_TRUE(StepUntil([&] { return Locked(); }, 5));
    EXPECT_TRUE(card->willBingo);
    EXPECT_EQ(Rules()->GetBingoCount(0), 1);
    EXPECT_EQ(card->boatAStarPoint->CardPosition(), 24);
    EXPECT_TRUE(StepUntil([&] { return Rules()->CanShortQuickGame(); }, 5)) << "the banner's end finishes the card";
    // More time passes after the card is finished, to show that the bingo is not counted a second
    // time.
    StepSeconds(3);
    EXPECT_EQ(Rules()->GetBingoCount(0), 1);
}

TEST_F(SwampMazeTest, WhenBothCanReachTheGoalAfterOneDaubTheBoatComesFirst) {
    LC_CardSwampMaze* card = Card(4, 20, 24, {21, 22, 3, 8, 13, 18});
    ASSERT_TRUE(card);
    // One daub completes two routes: the boat's along the bottom row, and the chaser's 4, 3, 8,
    // 13, 18, 23, 24. The boat has to be served first, or the card would be lost.
    Daub(*card, 23);
    ASSERT_TRUE(StepUntil([&] { return Locked(); }, 5));
    EXPECT_EQ(Rules()->GetBingoCount(0), 1);
    EXPECT_FALSE(LostShown(*card));
}

TEST_F(SwampMazeTest, TheChaserReachingTheGoalLosesTheCard) {
    LC_CardSwampMaze* card = Card(4, 20, 24, {9, 14});
    ASSERT_TRUE(card);
    // Cell 19 completes the chaser's way down the last column, 4, 9, 14, 19, 24, while the boat at
    // 20 has no open neighbour.
    Daub(*card, 19);
    ASSERT_TRUE(StepUntil([&] { return Locked(); }, 6));
    EXPECT_TRUE(card->willEndLost);
    EXPECT_EQ(Rules()->GetBingoCount(0), 0);
    EXPECT_TRUE(LostShown(*card));
    // A lost card locks at once but counts as finished later, which leaves time for the lost
    // picture.
    EXPECT_FALSE(Rules()->CanShortQuickGame());
    StepSeconds(1.1);
    EXPECT_TRUE(Rules()->CanShortQuickGame()) << "a lost card is finished a second later";

    // A daub that lands on the lost card is not queued, and its cell stays.
    core::LC_Cell* cell = CellViewAt(*card, 12);
    // The click handler is called directly, as for a click already on its way when the card was
    // lost. The cell must stay shown and the click queue empty.
    card->OnCellNumberClickRight(cell, cell->GetCellData());
    EXPECT_TRUE(cell->gameObject()->ActiveSelf());
    EXPECT_TRUE(card->momentClickCell.empty());
}

TEST_F(SwampMazeTest, ThreeBitesOnBallEventsLoseTheCardAndEachLowersTheBoatPicture) {
    LC_CardSwampMaze* card = Card(0, 4, 20, {1, 2});
    ASSERT_TRUE(card);
    // Opening 3 joins 0, 1, 2, 3, 4, so the chaser can come up to the boat, while the goal at 20
    // stays out of reach for both.
    Daub(*card, 3);
    ASSERT_TRUE(StepUntil([&] { return card->PacManInBoatNearby(); }, 8));
    // Lets any walk still running settle before the first bite.
    StepSeconds(3);
    modes::SwampMazeModeUI& view = *card->swampMazeModeUI;
    CallBall(0);  // also an interval without a ball bites
    StepSeconds(1);
    EXPECT_EQ(card->boatHP, 2);
    EXPECT_EQ(view.currentHp, 2);
    EXPECT_TRUE(view._boatImage_HP2->gameObject()->ActiveSelf());
    EXPECT_FALSE(view._boatImage->gameObject()->ActiveSelf());
    // An event with a real ball bites just like an empty one. The boat starts with three hit
    // points: the first bite leaves 2, this one 1, and the third loses the card.
    CallBall(17);
    StepSeconds(1);
    EXPECT_TRUE(view._boatImage_HP1->gameObject()->ActiveSelf());
    EXPECT_FALSE(Locked());
    CallBall(0);
    StepSeconds(1);
    EXPECT_TRUE(Locked());
    EXPECT_EQ(Rules()->GetBingoCount(0), 0);
    EXPECT_TRUE(LostShown(*card));
}

TEST_F(SwampMazeTest, AFinishedCardIsNotBittenAndAForcedBingoWinsAPlannedLoser) {
    LC_CardSwampMaze* card = Card(0, 4, 20, {1, 2});
    ASSERT_TRUE(card);
    Daub(*card, 3);
    ASSERT_TRUE(StepUntil([&] { return card->PacManInBoatNearby(); }, 8));
    card->ForceClickCellToRandBingo();
    EXPECT_EQ(Rules()->GetBingoCount(0), 1);
    // Three events would be enough to sink an open card. Here the hit points must stay at 3,
    // because the forced bingo has already locked it.
    for (int i = 0; i < 3; ++i) {
        CallBall(0);
        StepSeconds(1);
    }
    EXPECT_EQ(card->boatHP, 3);
    EXPECT_FALSE(LostShown(*card));
    EXPECT_EQ(Rules()->GetBingoCount(0), 1);
}

TEST_F(SwampMazeTest, ANewBoatMoveFirstCompletesTheRunningOne) {
    LC_CardSwampMaze* card = Card(0, 4, 20, {});
    ASSERT_TRUE(card);
    modes::SwampMazeModeUI& view = *card->swampMazeModeUI;
    const engine::Vector2 a = card->CellWorldPos(9), b = card->CellWorldPos(14);
    int firstEnded = 0;
    view.DoMoveBoat({a}, [&] { ++firstEnded; });
    StepSeconds(0.3);
    view.DoMoveBoat({b}, {});
    // Read with no step after the second call, so the first move's callback must have run by the
    // time DoMoveBoat returns, and just once. The second move has an empty callback, which is
    // allowed.
    EXPECT_EQ(firstEnded, 1);
    StepSeconds(2);
    EXPECT_NEAR(view._boat->Position().x, b.x, 0.01);
    EXPECT_NEAR(view._boat->Position().y, b.y, 0.01);
}

TEST(SwampMazeBite, DirectionComesFromGridPlaces) {
    using Dir = modes::SwampMazeModeUI::BiteDir;
    // The fields are the chaser's row and column, then the boat's. Rows grow downwards, so a
    // chaser in row 1 bites a boat in row 2 from above; a diagonal neighbour such as (1, 1)
    // against (2, 2) gives no direction.
    struct Case { int cr, cc, br, bc; Dir dir; };
    const Case cases[] = {{1, 2, 2, 2, Dir::FromAbove}, {3, 2, 2, 2, Dir::FromBelow}, {2, 3, 2, 2, Dir::FromRight},
                          {2, 1, 2, 2, Dir::FromLeft}, {1, 1, 2, 2, Dir::None}};
    for (const Case& c : cases) EXPECT_EQ(modes::SwampMazeModeUI::GetDir(c.cr, c.cc, c.br, c.bc), c.dir);
}

}  // namespace
}  // namespace modes_test
