// One whole round of each mode through the play screen with auto-daub on: every card's end
// agrees with its planning and with its own state, and the payout is the cards' bingos.
#include <gtest/gtest.h>

#include <algorithm>

#include "modes/findexport/LC_CardFindExport.h"
#include "modes/niagarafall/LC_CardNiagaraFall.h"
#include "modes/swampmaze/LC_CardSwampMaze.h"
#include "modes/vegas/LC_CardVegas.h"
#include "modes/yosemitepark/LC_CardYosemitePark.h"
#include "tests/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

// Each test puts its mode's rules behind the same fixed plan, plays a full round and then compares
// each card's flags or daubed cells with the bingos the rules counted.
class ModeRoundsTest : public ModeTest {
protected:
    static constexpr int kCards = 4;
    // Cards 0 and 2 are planned to win, cards 1 and 3 to lose. There must be kCards entries, as
    // the tests index the plan by card.
    const std::vector<int> plan_{1, 0, 1, 0};

    template <typename Rules>
    void UsePlan(data::GameMode mode) { UsePlannedRules<Rules>(mode, plan_); }
    // Plays the round to its end; the payout of the cards' bingos.
    void PlayAndCheckPayout(int stage) {
        ASSERT_TRUE(PlayRoundToSummary(stage, kCards));
        core::GameCore& rules = *Rules();
        // A card may be paid for one bingo at most, whatever the mode.
        for (int k = 0; k < kCards; ++k) EXPECT_LE(rules.GetBingoCount(k), 1);
        ExpectBingoPayout(kCards);
        // A round may end in two ways: the planned balls are used up, or the rules allow it to be
        // cut short while balls are left.
        EXPECT_TRUE(rules.planCallBallList.empty() || rules.CanShortQuickGame()) << "the round ran to its end";
    }
};

TEST_F(ModeRoundsTest, SwampMazeCardsEndAsTheirPiecesSay) {
    UsePlan<modes::GameCoreSwampMaze>(data::GameMode::SwampMaze);
    PlayAndCheckPayout(13);
    // The outcome is read from the card's own flags and not from the plan, because a drawn
    // obstacle can leave a planned winner without a way.
    for (int k = 0; k < kCards; ++k) {
        auto* card = dynamic_cast<modes::LC_CardSwampMaze*>(PlayCard(k));
        ASSERT_TRUE(card);
        const int bingos = Rules()->GetBingoCount(k);
        if (card->willBingo) {
            EXPECT_EQ(bingos, 1) << "card " << k;
            // Both pieces are compared by card position, so a win requires the boat to have
            // arrived on the goal's cell.
            EXPECT_EQ(card->boatAStarPoint->CardPosition(), card->endAimAStarPoint->CardPosition()) << "the boat is home";
        }
        // A lost card reaches its limit with no bingo, so in this mode a reached limit means that
        // the card is decided, not that it has won.
        if (card->willEndLost) {
            EXPECT_EQ(bingos, 0) << "card " << k;
            EXPECT_TRUE(Rules()->IsHitBingoCardLimit(k));
        }
        // With neither flag set the round ran out before the card was decided, which pays nothing.
        if (!card->willBingo && !card->willEndLost) {
            EXPECT_EQ(bingos, 0) << "card " << k;
        }
    }
}

TEST_F(ModeRoundsTest, FindExportCardsPlannedToWinAreDecidedByTheirCalls) {
    UsePlan<modes::GameCoreFindExport>(data::GameMode::FindExport);
    PlayAndCheckPayout(24);
    for (int k = 0; k < kCards; ++k) {
        auto* card = dynamic_cast<modes::LC_CardFindExport*>(PlayCard(k));
        ASSERT_TRUE(card);
        const int bingos = Rules()->GetBingoCount(k);
        EXPECT_EQ(bingos, card->willBingo ? 1 : 0) << "card " << k;
        EXPECT_FALSE(card->willBingo && card->willLost);
        // A planned winner may still lose here, but it may not stay undecided. Nothing of the kind
        // is asked of the planned losers, since their calls need not open a way.
        if (plan_[static_cast<size_t>(k)] != 0) {
            EXPECT_TRUE(card->willBingo || card->willLost) << "every cell of its way was called: card " << k;
        }
        if (card->willBingo || card->willLost) {
            EXPECT_TRUE(Rules()->IsHitBingoCardLimit(k));
        }
    }
}

TEST_F(ModeRoundsTest, VegasCardsWinOnlyAtTheHotel) {
    UsePlan<modes::GameCoreVegas>(data::GameMode::Vegas);
    PlayAndCheckPayout(10);
    for (int k = 0; k < kCards; ++k) {
        auto* card = dynamic_cast<modes::LC_CardVegas*>(PlayCard(k));
        ASSERT_TRUE(card);
        const int bingos = Rules()->GetBingoCount(k);
        // As a card cannot lose in this mode, reaching the limit and having one bingo must always
        // go together; either one without the other fails.
        EXPECT_EQ(bingos, Rules()->IsHitBingoCardLimit(k) ? 1 : 0) << "a Vegas card is never lost: card " << k;
        if (bingos == 1) {
            // The walk that won ended on the hotel, over open ground from where it started.
            const int hotel = card->hotelAStarPoint->CardPosition();
            // The player's drawn place is compared with the hotel cell's in world units, with a
            // tolerance of 0.01 because both are floating-point positions.
            EXPECT_NEAR(card->vegasModeUI->player()->Position().x, card->CellWorldPos(hotel).x, 0.01) << "card " << k;
            EXPECT_NEAR(card->vegasModeUI->player()->Position().y, card->CellWorldPos(hotel).y, 0.01) << "card " << k;
            // Open ground means a non-zero allPurposeItemId. Connected accepts the hotel as its
            // target even if that cell carries no mark.
            EXPECT_TRUE(Connected(card->playerDyAStarPoint->CardPosition(), hotel, [&](int pos) {
                return Rules()->GetCellData(k, pos % 5, pos / 5)->allPurposeItemId != 0;
            })) << "card " << k;
        }
    }
}

TEST_F(ModeRoundsTest, NiagaraFallCardsWinOnlyWithACompleteRun) {
    UsePlan<modes::GameCoreNiagaraFall>(data::GameMode::NiagaraFall);
    PlayAndCheckPayout(12);
    for (int k = 0; k < kCards; ++k) {
        auto* card = dynamic_cast<modes::LC_CardNiagaraFall*>(PlayCard(k));
        ASSERT_TRUE(card);
        const int bingos = Rules()->GetBingoCount(k);
        EXPECT_EQ(bingos, Rules()->IsHitBingoCardLimit(k) ? 1 : 0) << "a Niagara Fall card is never lost: card " << k;
        if (bingos == 1) {
            EXPECT_TRUE(card->RunComplete()) << "card " << k;
        }
        // The lists must agree in order as well as in content, so a card that has already won must
        // still have taken in the later calls.
        EXPECT_EQ(card->hatchedBall, Rules()->calledBallList) << "every card saw every call: card " << k;
    }
}

TEST_F(ModeRoundsTest, YosemiteParkCardsWinByTheirPlannedLine) {
    UsePlan<modes::GameCoreYosemitePark>(data::GameMode::YosemitePark);
    PlayAndCheckPayout(9);
    for (int k = 0; k < kCards; ++k) {
        auto* card = dynamic_cast<modes::LC_CardYosemitePark*>(PlayCard(k));
        ASSERT_TRUE(card);
        // Only planned winners are held to a result here. A planned loser may complete a line by
        // chance, which the next check allows.
        if (plan_[static_cast<size_t>(k)] != 0) {
            EXPECT_EQ(Rules()->GetBingoCount(k), 1) << "its planned line was called: card " << k;
        }
        // The bingo count is compared with the patterns really daubed and capped at one: two
        // finished patterns still count as 1.
        EXPECT_EQ(Rules()->GetBingoCount(k), DaubedPatterns(*Rules(), k) > 0 ? 1 : 0) << "card " << k;
        EXPECT_GE(card->currentCardBoardIndex, 1) << "the freeze came: card " << k;
    }
}

}  // namespace
}  // namespace modes_test
