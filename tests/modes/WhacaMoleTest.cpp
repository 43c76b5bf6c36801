// The Whac-a-Mole mode: the hammer's planning, the mole's start and moves, the hammer's win, the
// covered card, the forced bingo, the tips demo and one whole round through the play screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/rules/GameCoreFactory.h"
#include "modes/whacamole/GameCoreWhacaMole.h"
#include "modes/whacamole/LC_CardWhacaMole.h"
#include "tests/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

using modes::GameCoreWhacaMole;
using modes::LC_CardWhacaMole;

constexpr int kWhacaMoleStage = 17;
// The middle of positions 0 to 24, with twelve cells on either side.
constexpr int kCentre = 12;
// Long enough for one mole move (duck, pop-up, the taken cell's number rising away).
constexpr double kMoveSeconds = 1.6;

// Round sets the plan before it builds the bench, with one card per plan entry, and returns card
// 0; a test fetches any further card itself. Tests then drive the mole with ball events and read
// its position from the card and the hammer's from the rules.
class WhacaMoleTest : public ModeTest {
protected:
    LC_CardWhacaMole* Round(std::vector<int> plan) {
        UsePlan(plan);
        Bench(data::GameMode::WhacaMole, static_cast<int>(plan.size()));
        return BenchCard<LC_CardWhacaMole>(0);
    }
    static void UsePlan(std::vector<int> plan) { UsePlannedRules<GameCoreWhacaMole>(data::GameMode::WhacaMole, std::move(plan)); }
    GameCoreWhacaMole& MoleRules() const { return static_cast<GameCoreWhacaMole&>(*Rules()); }
    // Two ball events, the second of which moves the mole, and the move's end.
    void MoveMole() {
        // Events count in pairs, so a test must have made an even number of them before this.
        // After an odd number the first call here would already move the mole.
        CallBall(0);
        CallBall(0);
        StepSeconds(kMoveSeconds);
    }
    // Hides the views without daubing them, which is enough for the mole to treat these cells as
    // gone.
    void KeepOnly(LC_CardWhacaMole& card, const std::set<int>& keep) {
        for (int pos = 0; pos < 25; ++pos)
            if (!keep.count(pos)) CellViewAt(card, pos)->gameObject()->SetActive(false);
    }
    bool Shown(LC_CardWhacaMole& card, int pos) { return CellViewAt(card, pos)->gameObject()->ActiveSelf(); }
};

TEST_F(WhacaMoleTest, OnlyCardsPlannedToWinHideAHammerUnderAPlannedCellOtherThanTheCentre) {
    for (int round = 0; round < 20; ++round) {
        UsePlan({1, 0, 1, 0});
        core::GameCore::currentThemeType() = data::GameMode::WhacaMole;
        core::GameCore::PlayCardNum() = 4;
        // The cast gives null if the factory builds rules of another type, and the next line stops
        // the test on that.
        auto rules = std::dynamic_pointer_cast<GameCoreWhacaMole>(core::GameCoreFactory::CreateForMode(data::GameMode::WhacaMole));
        ASSERT_TRUE(rules);
        rules->InitCore();
        rules->PrepareCellBoard_Mode();
        rules->CreatCardCallBallData();
        ASSERT_EQ(rules->cardHammerPos.size(), 4u);
        for (int k = 0; k < 4; ++k) {
            const std::vector<int> planned = PlannedPositions(*rules, k);
            // Winners and losers alike get 13 to 15 planned cells, so the hammer decides the win,
            // not the number of calls that hit the card.
            EXPECT_LE(planned.size(), 15u);
            EXPECT_GE(planned.size(), 13u);
            const int hammer = rules->HammerPos(k);
            if (k % 2 == 1) {
                EXPECT_EQ(hammer, GameCoreWhacaMole::kNoHammer);
                continue;
            }
            // The mole takes the centre at the start, so a hammer there could never be daubed.
            EXPECT_NE(hammer, kCentre) << "round " << round;
            EXPECT_NE(std::find(planned.begin(), planned.end(), hammer), planned.end()) << "the hammer's number is called";
        }
        EXPECT_EQ(rules->DebugBingoCreatInfo(), (std::vector<int>{1, 0, 1, 0}));
    }
}

TEST_F(WhacaMoleTest, TheMoleTakesTheCentreThenMovesOnEverySecondBallEventToCellsStillFree) {
    LC_CardWhacaMole* card = Round({1});
    ASSERT_TRUE(card && card->whacaMoleModeUI);
    const int hammer = MoleRules().HammerPos(0);
    EXPECT_EQ(card->molePos, kCentre);
    // The centre is barred from selection at once, while its view is hidden only when the mole's
    // first move is over.
    EXPECT_TRUE(CellAt(0, kCentre)->banSelectInMode);
    StepSeconds(kMoveSeconds);
    EXPECT_FALSE(Shown(*card, kCentre));
    EXPECT_TRUE(card->whacaMoleModeUI->dictOfHole.count(kCentre));

    CallBall(42);
    StepSeconds(kMoveSeconds);
    EXPECT_EQ(card->molePos, kCentre) << "the first event does not move the mole";
    CallBall(0);
    StepSeconds(kMoveSeconds);
    EXPECT_NE(card->molePos, kCentre) << "the second one does, also without a ball";

    // Daubed cells are gone too; every move takes a new free cell, never the hammer's.
    std::set<int> daubed;
    // The hammer's cell is left out because daubing it would stop the moves, and the mole's cell
    // because it is already taken. Two to four corners remain to be daubed.
    for (int pos : {0, 4, 20, 24})
        if (pos != hammer && pos != card->molePos) {
            Daub(*card, pos);
            daubed.insert(pos);
        }
    std::set<int> taken{kCentre, card->molePos};
    // Runs until a full pair of events leaves the mole where it was, which means it found no free
    // cell.
    while (true) {
        const int before = card->molePos;
        MoveMole();
        if (card->molePos == before) break;  // nothing left to take
        EXPECT_NE(card->molePos, hammer);
        EXPECT_FALSE(daubed.count(card->molePos)) << card->molePos;
        EXPECT_TRUE(taken.insert(card->molePos).second) << "taken twice: " << card->molePos;
    }
    // 25 cells less the hammer's make 24. With all four corners daubed the mole has taken 20, the
    // centre included; with the hammer in one corner it may be 3 and 21.
    EXPECT_EQ(taken.size() + daubed.size(), 24u) << "every cell but the hammer's";
    EXPECT_TRUE(Shown(*card, hammer));
    EXPECT_FALSE(card->Covered()) << "a hammer still to daub keeps the card open";
    EXPECT_TRUE(card->whacaMoleModeUI->_moleFadeTf->gameObject()->ActiveSelf()) << "the mole came up in its hole again";

    Daub(*card, hammer);
    // The flag is set by the daub itself, while the win follows later, so the test polls for it.
    EXPECT_TRUE(card->findHoleBanNewCell);
    ASSERT_TRUE(StepUntil([&] { return Rules()->IsHitBingoCardLimit(0); }, 8));
    EXPECT_EQ(Rules()->GetBingoCount(0), 1);
    EXPECT_TRUE(StepUntil([&] { return Rules()->CanShortQuickGame(); }, 5)) << "the banner's end finishes the card";
}

TEST_F(WhacaMoleTest, TheHammerWaitsForAMoveUnderWayAndStopsAllLaterMoves) {
    LC_CardWhacaMole* card = Round({1});
    ASSERT_TRUE(card);
    StepSeconds(kMoveSeconds);
    const int hammer = MoleRules().HammerPos(0);
    CallBall(0);
    CallBall(0);  // the mole ducks now
    Daub(*card, hammer);
    EXPECT_TRUE(card->whacaMoleModeUI->inMove);
    ASSERT_TRUE(StepUntil([&] { return Rules()->IsHitBingoCardLimit(0); }, 8));
    // Read at the moment of the win, as the position the mole must still hold after the events
    // below.
    const int struck = card->molePos;
    EXPECT_NE(struck, kCentre) << "the move under way completed";
    // Six events are three pairs, enough for three moves if the hammer had not stopped them.
    for (int i = 0; i < 6; ++i) CallBall(0);
    StepSeconds(kMoveSeconds);
    EXPECT_EQ(card->molePos, struck);
    EXPECT_EQ(Rules()->GetBingoCount(0), 1);
}

TEST_F(WhacaMoleTest, ACardWithoutHammerIsCoveredWhenTheMoleFindsNoCellButNotEndedOrWon) {
    // Two losing cards: the first is covered by the mole, the second is won by force to see
    // whether the round can then end.
    LC_CardWhacaMole* card = Round({0, 0});
    ASSERT_TRUE(card);
    StepSeconds(kMoveSeconds);
    KeepOnly(*card, {3});
    MoveMole();
    // Cell 3 was the last free one, yet taking it does not cover the card. That happens on the
    // next pair of events, when the search comes up empty.
    EXPECT_EQ(card->molePos, 3);
    EXPECT_FALSE(card->Covered());
    MoveMole();
    EXPECT_TRUE(card->Covered());
    EXPECT_FALSE(Rules()->IsHitBingoCardLimit(0));
    EXPECT_EQ(Rules()->GetBingoCount(0), 0);
    // Covered cards ignore ball events; the round does not end on their account.
    auto* other = BenchCard<LC_CardWhacaMole>(1);
    ASSERT_TRUE(other);
    other->ForceClickCellToRandBingo();
    EXPECT_EQ(Rules()->GetBingoCount(1), 1) << "a forced bingo wins at once, without a hammer";
    ASSERT_TRUE(StepUntil([&] { return Rules()->IsHitBingoCardLimit(1); }, 1));
    StepSeconds(5);
    // Card 1 has finished, but card 0 is only covered, not ended, so the round may not be cut
    // short.
    EXPECT_FALSE(Rules()->CanShortQuickGame());
}

TEST_F(WhacaMoleTest, TheTipsDemoHidesItsHammerUnderTheThirdToFifthOfSixCallsNeverTheCentre) {
    // The plan gives this card no hammer, so the ones checked below come from the rebuild.
    Round({0});
    std::set<int> draws;
    for (int cycle = 0; cycle < 40; ++cycle) {
        const std::vector<int> balls = MoleRules().RebuildForTipsData(5);
        ASSERT_EQ(balls.size(), 6u);
        EXPECT_EQ(std::set<int>(balls.begin(), balls.end()).size(), 6u);
        // Each rebuild replaces the hammer list; if it appended, the size would grow with every
        // cycle.
        ASSERT_EQ(MoleRules().cardHammerPos.size(), 1u);
        const int hammer = MoleRules().HammerPos(0);
        ASSERT_NE(hammer, kCentre);
        const auto at = std::find(balls.begin(), balls.end(), CellAt(0, hammer)->CellId);
        ASSERT_NE(at, balls.end());
        // Turns the index into a draw number counted from 1: index 2 is the third call.
        draws.insert(static_cast<int>(at - balls.begin()) + 1);
        EXPECT_EQ(std::count(balls.begin(), balls.end(), CellAt(0, kCentre)->CellId), 0);
    }
    // All three draws have to turn up within 40 cycles. If they are equally likely, one of them is
    // missing about three times in ten million runs.
    EXPECT_EQ(draws, (std::set<int>{3, 4, 5}));

    // The hammer wins the demo.
    RunTipsDemoCycle(data::GameMode::WhacaMole, 25, [](screens::StageTipsBase&, core::LC_CardBase& card) {
        EXPECT_TRUE(dynamic_cast<LC_CardWhacaMole*>(&card));
    });
}

TEST_F(WhacaMoleTest, AWholeRoundWinsTheCardsPlannedToWinAndPaysTheirBingos) {
    const std::vector<int> plan{1, 0, 1, 0};
    UsePlan(plan);
    ASSERT_TRUE(PlayRoundToSummary(kWhacaMoleStage, 4));
    core::GameCore& rules = *Rules();
    for (int k = 0; k < 4; ++k) {
        auto* card = dynamic_cast<LC_CardWhacaMole*>(PlayCard(k));
        ASSERT_TRUE(card);
        // The plan doubles as the expected bingo count: 1 for cards 0 and 2, 0 for the others.
        EXPECT_EQ(rules.GetBingoCount(k), plan[static_cast<size_t>(k)]) << "card " << k;
        // A loser has no hammer to daub, so its flag must still be unset at the end of the round.
        EXPECT_EQ(card->findHoleBanNewCell, plan[static_cast<size_t>(k)] == 1) << "the hammer was daubed: card " << k;
    }
    ExpectBingoPayout(4);
}

}  // namespace
}  // namespace modes_test
