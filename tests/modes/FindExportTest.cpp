// The Find Export card on a bench round: the player's way out, the master's way, daubs that
// open neither, and a card won by force.
#include <gtest/gtest.h>

#include "modes/findexport/LC_CardFindExport.h"
#include "tests/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

using modes::LC_CardFindExport;

class FindExportTest : public ModeTest {
protected:
    LC_CardFindExport* Card(std::vector<int> open) {
        Bench(data::GameMode::FindExport, 1, [&](core::GameCore&) {
            for (int pos : open) PreOpen(0, pos);
        });
        return BenchCard<LC_CardFindExport>(0);
    }
    bool Locked() const { return Rules()->IsHitBingoCardLimit(0); }
    static size_t ActiveChildren(engine::RectTransform* parent) {
        size_t n = 0;
        for (size_t i = 0; i < parent->gameObject()->ChildCount(); ++i) n += parent->gameObject()->Child(i)->ActiveSelf();
        return n;
    }
    static bool LostShown(LC_CardFindExport& card) { return card.findExportModeUI->_lostImage->ActiveSelf(); }
    static bool BannerShown(LC_CardFindExport& card) {
        return card.gameObject()->Find("AddBingoAnimTo")->ChildCount() > 1;
    }
};

TEST_F(FindExportTest, AWayOutLocksTheCardAtOnceAndTheBannerFollowsTheArrows) {
    LC_CardFindExport* card = Card({17, 12, 7, 2});
    ASSERT_TRUE(card);
    Daub(*card, 3);
    EXPECT_TRUE(card->willBingo);
    EXPECT_TRUE(Locked());
    EXPECT_EQ(Rules()->GetBingoCount(0), 1);
    EXPECT_FALSE(BannerShown(*card)) << "the arrows come first";
    StepSeconds(2.5);
    EXPECT_EQ(ActiveChildren(card->findExportModeUI->_arrowPos), 5u) << "one arrow per step but the last";
    EXPECT_TRUE(BannerShown(*card));
    EXPECT_TRUE(StepUntil([&] { return Rules()->CanShortQuickGame(); }, 4));
    EXPECT_EQ(Rules()->GetBingoCount(0), 1);
}

TEST_F(FindExportTest, ADaubOpeningBothWaysWins) {
    LC_CardFindExport* card = Card({1, 3, 17, 12, 7});
    ASSERT_TRUE(card);
    Daub(*card, 2);
    EXPECT_TRUE(card->willBingo);
    EXPECT_FALSE(card->willLost);
    EXPECT_EQ(Rules()->GetBingoCount(0), 1);
}

TEST_F(FindExportTest, TheMastersWayLosesTheCardAfterItsArrows) {
    LC_CardFindExport* card = Card({1, 2});
    ASSERT_TRUE(card);
    Daub(*card, 3);
    EXPECT_TRUE(card->willLost);
    EXPECT_TRUE(Locked());
    EXPECT_EQ(Rules()->GetBingoCount(0), 0);
    EXPECT_FALSE(LostShown(*card));
    StepSeconds(1.5);
    EXPECT_TRUE(LostShown(*card));
    EXPECT_FALSE(BannerShown(*card));
    EXPECT_TRUE(StepUntil([&] { return Rules()->CanShortQuickGame(); }, 2));
}

TEST_F(FindExportTest, ADaubOpeningNoWayOnlyLaysGround) {
    LC_CardFindExport* card = Card({});
    ASSERT_TRUE(card);
    Daub(*card, 12);
    EXPECT_FALSE(Locked());
    EXPECT_EQ(CellAt(0, 12)->allPurposeItemId, LC_CardFindExport::kOpenMark);
    EXPECT_FALSE(CellViewAt(*card, 12)->gameObject()->ActiveSelf());
    EXPECT_EQ(ActiveChildren(card->findExportModeUI->_lcCellImagePos), 1u);
    EXPECT_FALSE(card->commonPointGrid->At(2, 2)->isObstacle);
}

TEST_F(FindExportTest, AForcedWinIsNeverFollowedByASecondBingoOrTheLoss) {
    LC_CardFindExport* card = Card({1, 2, 17, 12, 7});
    ASSERT_TRUE(card);
    card->ForceClickCellToRandBingo();
    EXPECT_EQ(Rules()->GetBingoCount(0), 1);
    // Daubs still under way when the card locked land afterwards.
    Daub(*card, 3);
    StepSeconds(3);
    EXPECT_EQ(Rules()->GetBingoCount(0), 1);
    EXPECT_FALSE(card->willLost);
    EXPECT_FALSE(LostShown(*card));
    EXPECT_EQ(ActiveChildren(card->findExportModeUI->_arrowPos), 0u);
}

}  // namespace
}  // namespace modes_test
