// The Vegas card on a bench round: walks to daubed cells and to the hotel, stones, the centre
// daubed at build, and a win by force.
#include <gtest/gtest.h>

#include "modes/vegas/GameCoreVegas.h"
#include "modes/vegas/LC_CardVegas.h"
#include "tests/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

using modes::LC_CardVegas;

// Walks a player over opened cells to a hotel. Card fixes the places for a single card, daubs open
// cells or uncover stones, and stepping time lets the walk arrive, which is when the card is won
// unless the bingo is forced. CardPosition gives the player's logical cell, while the picture's
// place is compared through CellWorldPos.
class VegasTest : public ModeTest {
protected:
    LC_CardVegas* Card(std::vector<int> positions) {
        Bench(data::GameMode::Vegas, 1, [&](core::GameCore& rules) {
            // The first entry is the player's start, the second the hotel, and the others are
            // stones. It is set before the card is built, since the centre is already dealt with
            // at build.
            static_cast<modes::GameCoreVegas&>(rules).dictJJJ[0] = positions;
        });
        return BenchCard<LC_CardVegas>(0);
    }
    bool Won() const { return Rules()->IsHitBingoCardLimit(0) && Rules()->GetBingoCount(0) == 1; }
    static int PlayerAt(const LC_CardVegas& card) { return card.playerDyAStarPoint->CardPosition(); }
};

TEST_F(VegasTest, ThePlayerWalksToReachableDaubsAndWinsAtTheHotel) {
    LC_CardVegas* card = Card({0, 20, 24, 23, 22});
    ASSERT_TRUE(card);
    Daub(*card, 5);
    EXPECT_TRUE(card->inMove);
    StepSeconds(1.5);
    EXPECT_FALSE(card->inMove);
    EXPECT_EQ(PlayerAt(*card), 5);

    Daub(*card, 15);  // not reachable yet: opened, no walk
    EXPECT_FALSE(card->inMove);
    EXPECT_EQ(CellAt(0, 15)->allPurposeItemId, LC_CardVegas::kGreenMark);

    // Opening 10 completes 5, 10, 15, 20. The win is decided at this daub, but the card locks only
    // on arrival.
    Daub(*card, 10);  // connects the player, 15 and the hotel
    EXPECT_TRUE(card->willBingo);
    EXPECT_FALSE(Won()) << "the card wins when the walk arrives";
    ASSERT_TRUE(StepUntil([&] { return Won(); }, 5));
    EXPECT_NEAR(card->vegasModeUI->player()->Position().x, card->CellWorldPos(20).x, 0.01);
    EXPECT_NEAR(card->vegasModeUI->player()->Position().y, card->CellWorldPos(20).y, 0.01);
}

TEST_F(VegasTest, ADaubedStoneShowsAStoneAndStaysClosed) {
    LC_CardVegas* card = Card({0, 20, 5, 23, 22});
    ASSERT_TRUE(card);
    const size_t tiles = card->vegasModeUI->_generateCellPos->gameObject()->ChildCount();
    Daub(*card, 5);
    EXPECT_EQ(CellAt(0, 5)->allPurposeItemId, 0);
    EXPECT_FALSE(card->inMove);
    // The grid is addressed by row and column, so position 5 is row 1, column 0. As an obstacle it
    // stays out of later routes.
    EXPECT_TRUE(card->aStarAlgorithm.pointGrid->At(1, 0)->isObstacle);
    engine::GameObject* holder = card->vegasModeUI->_generateCellPos->gameObject();
    ASSERT_EQ(holder->ChildCount(), tiles + 1);
    EXPECT_EQ(holder->Child(tiles)->Name(), "Stone");
}

TEST_F(VegasTest, EveryTipsLayoutReachesTheHotelThroughTheCentreDaubedAtBuild) {
    for (const std::vector<int>& layout : modes::GameCoreVegas::TipsLayouts()) {
        LC_CardVegas* card = Card({layout.front(), layout[layout.size() - 2], layout.back()});
        ASSERT_TRUE(card);
        // The last two entries are the hotel and the stone given to Card, so they are not daubed;
        // writing i + 2 < size also avoids an unsigned underflow on a short layout. The centre,
        // 12, is skipped because it is opened at build.
        for (size_t i = 1; i + 2 < layout.size(); ++i)
            if (layout[i] != 12) Daub(*card, layout[i]);
        EXPECT_TRUE(StepUntil([&] { return Won(); }, 12)) << ::testing::PrintToString(layout);
        engine::Object::DestroyImmediate(page_);
        Step();
    }
}

TEST_F(VegasTest, ACentreInTheStoneListShowsItsStoneAtTheStart) {
    LC_CardVegas* card = Card({0, 20, 12, 23, 22});
    ASSERT_TRUE(card);
    EXPECT_EQ(CellAt(0, 12)->allPurposeItemId, 0);
    // The centre's view is already hidden without any daub, yet it must not carry an open mark:
    // the stone list decides what the build-time daub shows.
    EXPECT_FALSE(CellViewAt(*card, 12)->gameObject()->ActiveSelf());
    EXPECT_TRUE(card->aStarAlgorithm.pointGrid->At(2, 2)->isObstacle);
}

TEST_F(VegasTest, AForcedBingoWinsAtOnce) {
    LC_CardVegas* card = Card({0, 20, 24, 23, 22});
    ASSERT_TRUE(card);
    card->ForceClickCellToRandBingo();
    EXPECT_TRUE(Won());
    // A second forced check on a card that has won must not add another bingo.
    card->CheckBingo(true);
    EXPECT_EQ(Rules()->GetBingoCount(0), 1);
}

}  // namespace
}  // namespace modes_test
