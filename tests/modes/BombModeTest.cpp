// Bomb Mode: planning of winners and losers, the neighbours of a position, chain blasts, the
// blackout win (at once or when an explosion ends), forced wins, the tips demo and a whole round.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "modes/bombmode/GameCoreBombMode.h"
#include "modes/bombmode/LC_CardBombMode.h"
#include "tests/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

using modes::GameCoreBombMode;
using modes::LC_CardBombMode;

// Positions that no blast of `bombs` reaches.
std::vector<int> OutOfReach(const std::vector<int>& bombs) {
    std::vector<int> out;
    for (int pos = 0; pos < 25; ++pos) {
        // A bomb's own cell counts as reached. Chains need no search of their own: a bomb set off
        // by another is in the list too, so its neighbours are included anyway.
        bool reached = std::count(bombs.begin(), bombs.end(), pos) > 0;
        for (int bomb : bombs) {
            const std::vector<int> around = GameCoreBombMode::GetAroundChildIndex(bomb);
            reached = reached || std::count(around.begin(), around.end(), pos) > 0;
        }
        if (!reached) out.push_back(pos);
    }
    return out;
}

class BombModeTest : public ModeTest {
protected:
    // Valid only once a bench or a round has installed the Bomb Mode rules, because the cast
    // result is used unchecked.
    GameCoreBombMode& Bomb() const { return *dynamic_cast<GameCoreBombMode*>(Rules()); }
    // A one-card bench whose bombs sit on `bombs`.
    LC_CardBombMode* Card(std::vector<int> bombs) {
        // The bombs are set for card 0 through the hook that hands out the rules, in place of the
        // drawn ones.
        Bench(data::GameMode::BombMode, 1, [&](core::GameCore& rules) {
            dynamic_cast<GameCoreBombMode&>(rules).dictBombPos[0] = bombs;
        });
        return BenchCard<LC_CardBombMode>(0);
    }
    // Asks for exactly one bingo, so a card that was paid twice does not pass as won.
    bool Won() const { return Rules()->IsHitBingoCardLimit(0) && Rules()->GetBingoCount(0) == 1; }
    bool Shown(const LC_CardBombMode& card, int pos) const { return CellViewAt(card, pos)->gameObject()->ActiveSelf(); }
    std::vector<int> ShownCells(const LC_CardBombMode& card) const {
        std::vector<int> shown;
        for (int pos = 0; pos < 25; ++pos)
            if (Shown(card, pos)) shown.push_back(pos);
        return shown;
    }
    // Hides every cell view but those of `keep`, as earlier daubs would have.
    void KeepOnly(LC_CardBombMode& card, const std::vector<int>& keep) {
        for (int pos = 0; pos < 25; ++pos)
            if (std::count(keep.begin(), keep.end(), pos) == 0) {
                // Both marks are needed: the ban keeps a blast from taking the cell again, and the
                // hidden view lets the card count as cleared.
                CellAt(0, pos)->banSelectInMode = true;
                CellViewAt(card, pos)->gameObject()->SetActive(false);
            }
    }
};

// Neighbours come in the order left, right, up, down, and those off the board are left out.
// Position 4 ends the first row, so 5 is no neighbour although it is the next number.
TEST_F(BombModeTest, NeighboursStayOnTheBoardAndInTheirRow) {
    const struct { int pos; std::vector<int> around; } cases[] = {
        {0, {1, 5}},        {4, {3, 9}},         {20, {21, 15}},   {24, {23, 19}},
        {5, {6, 0, 10}},    {9, {8, 4, 14}},     {2, {1, 3, 7}},   {22, {21, 23, 17}},
        {12, {11, 13, 7, 17}},
    };
    for (const auto& c : cases) EXPECT_EQ(GameCoreBombMode::GetAroundChildIndex(c.pos), c.around) << c.pos;
}

TEST_F(BombModeTest, WinnersGetEveryBombAndEveryCellOutOfReachLosersMissOne) {
    // Cards 0 and 2 are planned to win, 1 and 3 to lose.
    UsePlannedRules<GameCoreBombMode>(data::GameMode::BombMode, {1, 0, 1, 0});
    core::GameCore::puzzlePerCardAmountList() = {20, 20, 20, 20};
    std::set<size_t> bombCounts;
    // The bombs are drawn anew each round, so the rules are checked over 48 cards, which also
    // gives the number of bombs room to vary.
    for (int round = 0; round < 12; ++round) {
        Bench(data::GameMode::BombMode, 4);
        EXPECT_EQ(core::GameCore::DefaultLightedNum(), 0);
        EXPECT_EQ(core::GameCore::currentBingoLimitCount(), 1);
        for (int k = 0; k < 4; ++k) {
            const std::vector<int> bombs = *Bomb().BombsOf(k);
            ASSERT_EQ(std::set<int>(bombs.begin(), bombs.end()).size(), bombs.size());
            ASSERT_TRUE(bombs.size() >= 3 && bombs.size() <= 5) << bombs.size();
            bombCounts.insert(bombs.size());
            EXPECT_EQ(BenchCard<LC_CardBombMode>(k)->bombId, bombs);
            const std::vector<int> planned = PlannedPositions(*Rules(), k);
            auto isPlanned = [&](int pos) { return std::count(planned.begin(), planned.end(), pos) > 0; };
            for (int pos : bombs) {
                EXPECT_TRUE(isPlanned(pos)) << "round " << round << " card " << k << " bomb " << pos;
                EXPECT_EQ(CellAt(k, pos)->ObjType, data::ObjectType::None) << "a bomb cell carries no item";
            }
            int withItem = 0;
            for (int pos = 0; pos < 25; ++pos) withItem += CellAt(k, pos)->ObjType != data::ObjectType::None ? 1 : 0;
            // With at most five bombs, 20 cells or more are free to carry an item.
            EXPECT_GE(withItem, 15) << "the other cells took the puzzle pieces";
            const std::vector<int> rest = OutOfReach(bombs);
            const auto plannedRest = std::count_if(rest.begin(), rest.end(), isPlanned);
            // A winner's plan holds every cell that no bomb clears, since only a daub can remove
            // those. A loser's plan lacks at least one, which is enough to stop the blackout.
            if (k % 2 == 0) EXPECT_EQ(plannedRest, static_cast<long>(rest.size())) << "round " << round << " card " << k;
            else EXPECT_LT(plannedRest, static_cast<long>(rest.size())) << "round " << round << " card " << k;
        }
        // The page must be gone before the next bench is built, and the step lets the engine
        // finish with it.
        engine::Object::DestroyImmediate(page_);
        Step();
    }
    EXPECT_GE(bombCounts.size(), 2u) << "the number of bombs is drawn";
}

TEST_F(BombModeTest, ABombSetsOffTheBombsItReachesInOneExplosion) {
    LC_CardBombMode* card = Card({6, 7, 18});
    ASSERT_TRUE(card);
    engine::GameObject* view = card->bombModeModeUI->gameObject();
    const size_t nodes = view->ChildCount();
    // 6 takes 5 and 7; the bomb 7 takes 6, 8, 2 and 12; back at 6: 1 and 11. 18 is out of reach.
    std::vector<core::LC_Cell*> pool{CellViewAt(*card, 6)};
    card->GetCanBomb(CellViewAt(*card, 6), pool);
    std::vector<int> order;
    // A cell view's place among its siblings is its position on the card.
    for (const core::LC_Cell* cell : pool) order.push_back(cell->gameObject()->SiblingIndex());
    // The four neighbours of 6 come first, then what the bomb 7 adds. The bomb 6 is also a
    // neighbour of 7 but is not listed twice.
    EXPECT_EQ(order, (std::vector<int>{6, 5, 7, 1, 11, 8, 2, 12}));
    // The search above was a trial, so the bans are lifted for the real daub to start from a fresh
    // board.
    for (int pos = 0; pos < 25; ++pos) CellAt(0, pos)->banSelectInMode = false;

    CellViewAt(*card, 6)->OnForceClick();
    ASSERT_TRUE(StepUntil([&] { return view->ChildCount() > nodes; }, 2)) << "the explosion starts when the daub ends";
    EXPECT_EQ(view->ChildCount(), nodes + 8) << "one explosion per cell taken, the daubed bomb included";
    EXPECT_TRUE(CellAt(0, 12)->banSelectInMode) << "a taken cell refuses daubs at once";
    // The ball is called first, so the refusal that follows can only come from the ban.
    Rules()->AddCalledBallListForTips(CellAt(0, 12)->CellId);
    EXPECT_FALSE(CellViewAt(*card, 12)->CellCanClick());
    EXPECT_TRUE(Shown(*card, 12)) << "and disappears with the blast";
    StepSeconds(1.3);
    for (int pos : order) {
        EXPECT_FALSE(Shown(*card, pos)) << pos;
        EXPECT_TRUE(CellAt(0, pos)->Lighten) << "a taken cell is awarded as daubed: " << pos;
    }
    EXPECT_TRUE(Shown(*card, 18));
    // 25 cells less the 8 taken.
    EXPECT_EQ(ShownCells(*card).size(), 17u);
    StepSeconds(1);
    EXPECT_FALSE(Won());
}

TEST_F(BombModeTest, ABombWhoseNeighboursAreTakenRemovesOnlyItself) {
    LC_CardBombMode* card = Card({12, 0, 24});
    ASSERT_TRUE(card);
    // Banned cells are what a blast leaves alone, so here the bomb has nothing to take but its own
    // cell. The other two bombs are out of its reach.
    for (int pos : {11, 13, 7, 17}) CellAt(0, pos)->banSelectInMode = true;
    Daub(*card, 12);
    StepSeconds(1.5);
    EXPECT_FALSE(Shown(*card, 12));
    for (int pos : {11, 13, 7, 17}) EXPECT_TRUE(Shown(*card, pos)) << pos;
    EXPECT_EQ(ShownCells(*card).size(), 24u);
}

TEST_F(BombModeTest, TheLastCellWinsAtOnceAndALastBlastWhenItsExplosionEnds) {
    {
        LC_CardBombMode* card = Card({0, 1, 2});
        ASSERT_TRUE(card);
        // Neither cell left is a bomb, so the card has to be cleared by two plain daubs and the
        // win needs no waiting.
        KeepOnly(*card, {12, 24});
        Daub(*card, 24);
        EXPECT_FALSE(Won());
        Daub(*card, 12);
        EXPECT_TRUE(Won()) << "the daub of the last shown cell";
        engine::Object::DestroyImmediate(page_);
        Step();
    }
    LC_CardBombMode* card = Card({12});
    ASSERT_TRUE(card);
    KeepOnly(*card, {12, 13});
    // The blast takes 13 along with the bomb, so this one daub empties the card.
    CellViewAt(*card, 12)->OnForceClick();
    ASSERT_TRUE(StepUntil([&] { return card->bombModeModeUI->gameObject()->ChildCount() > 3; }, 2));
    // By now both cells are hidden, but the explosion is still running; the 0.6 seconds below
    // carry it past its end.
    StepSeconds(1.5);
    EXPECT_TRUE(ShownCells(*card).empty());
    EXPECT_FALSE(Won()) << "the check comes when the explosion ends";
    StepSeconds(0.6);
    EXPECT_TRUE(Won());
}

TEST_F(BombModeTest, AForcedBingoWinsWithoutABlackoutAndOnlyOnce) {
    LC_CardBombMode* card = Card({0, 1, 2});
    ASSERT_TRUE(card);
    // All 25 cells are still shown, so the win cannot come from a blackout.
    card->OnCellGetForceBingo(CellViewAt(*card, 10), CellAt(0, 10));
    EXPECT_TRUE(Won());
    card->CheckBingo(true);
    // Position 0 is a bomb with another bomb beside it at 1, so on a card still in play this daub
    // would set off both.
    card->OnCellNumberClickRight(CellViewAt(*card, 0), CellAt(0, 0));
    StepSeconds(2.5);
    EXPECT_EQ(Rules()->GetBingoCount(0), 1) << "a card wins once";
    EXPECT_FALSE(Shown(*card, 0)) << "a locked card only hides the cell";
    EXPECT_TRUE(Shown(*card, 1)) << "and blasts nothing";
}

TEST_F(BombModeTest, TheTipsDemoPutsOneBombInEveryRowAndItsBallsClearTheCard) {
    Bench(data::GameMode::BombMode, 1);
    const std::vector<int> balls = Bomb().RebuildForTipsData(5);
    const std::vector<int> bombs = *Bomb().BombsOf(0);
    ASSERT_EQ(bombs.size(), 5u);
    // Dividing a position by the row length of 5 gives its row, so the bomb at index r has to lie
    // in row r.
    for (int r = 0; r < 5; ++r) EXPECT_EQ(bombs[static_cast<size_t>(r)] / 5, r);
    // The balls needed are the numbers of the bombs and of the cells beyond their reach; the
    // blasts clear the others without a call. The comparison is by set, so the order of the balls
    // does not matter.
    std::set<int> expected;
    for (int pos : bombs) expected.insert(CellAt(0, pos)->CellId);
    for (int pos : OutOfReach(bombs)) expected.insert(CellAt(0, pos)->CellId);
    EXPECT_EQ(std::set<int>(balls.begin(), balls.end()), expected);
    engine::Object::DestroyImmediate(page_);
    Step();

    RunTipsDemoCycle(data::GameMode::BombMode, 60, [&](screens::StageTipsBase&, core::LC_CardBase& card) {
        auto* demo = dynamic_cast<LC_CardBombMode*>(&card);
        ASSERT_TRUE(demo);
        // The demo is played only with the balls from its own plan, so an empty card shows that
        // they are enough.
        EXPECT_TRUE(ShownCells(*demo).empty()) << "the demo card is cleared";
    });
}

TEST_F(BombModeTest, AWholeRoundClearsThePlannedCardsAndPaysTheirBingos) {
    // The plan has to be in place before the round starts, since the cards are laid out from it.
    UsePlannedRules<GameCoreBombMode>(data::GameMode::BombMode, {1, 0, 1, 0});
    ASSERT_TRUE(PlayRoundToSummary(19, 4));
    core::GameCore& rules = *Rules();
    for (int k = 0; k < 4; ++k) {
        auto* card = dynamic_cast<LC_CardBombMode*>(PlayCard(k));
        ASSERT_TRUE(card);
        EXPECT_EQ(rules.GetBingoCount(k), k % 2 == 0 ? 1 : 0) << "card " << k;
        size_t shown = 0;
        for (int pos = 0; pos < 25; ++pos) shown += CellViewAt(*card, pos)->gameObject()->ActiveSelf() ? 1 : 0;
        if (k % 2 == 0) {
            EXPECT_EQ(shown, 0u) << "card " << k;
        } else {
            // A cell out of every bomb's reach that is not in the plan can be cleared by neither a
            // blast nor a planned ball, so it is still shown at the end.
            EXPECT_GE(shown, 1u) << "a card planned to lose keeps a cell: card " << k;
        }
    }
    ExpectBingoPayout(4);
}

}  // namespace
}  // namespace modes_test
