// Liberty: planning of winners and losers, icons flying into the balance, the win at three and
// three, the balance poses, forced wins, the tips demo and a whole round through the play screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/rules/GameCoreFactory.h"
#include "framework/panels/UT_Helper.h"
#include "modes/liberty/GameCoreLiberty.h"
#include "modes/liberty/LC_CardLiberty.h"
#include "tests/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

using modes::GameCoreLiberty;
using modes::LC_CardLiberty;

class LibertyTest : public ModeTest {
protected:
    // The plan is a static member, so it is shared by all rules objects the factory creates from
    // here on. It has to be set before the bench or round that should follow it.
    void UsePlan(std::vector<int> plan) {
        PlannedRules<GameCoreLiberty>::plan = std::move(plan);
        core::GameCoreFactory::Register(core::GameCoreFactory::ClassNameOf(data::GameMode::Liberty),
                                        [] { return std::make_shared<PlannedRules<GameCoreLiberty>>(); });
    }
    // Dereferences the cast directly, so it is valid only while Liberty rules are in place.
    GameCoreLiberty& Liberty() const { return *dynamic_cast<GameCoreLiberty*>(Rules()); }
    // A one-card bench whose marks sit on `statues` and `torches` only.
    LC_CardLiberty* Card(std::vector<int> statues, std::vector<int> torches) {
        Bench(data::GameMode::Liberty, 1, [&](core::GameCore&) {
            // The round's own planning has already marked cells, so all 25 are cleared first;
            // otherwise old marks would add to the ones given here. A position in both lists would
            // end up as a torch.
            for (int pos = 0; pos < 25; ++pos) CellAt(0, pos)->allPurposeItemId = 0;
            for (int pos : statues) CellAt(0, pos)->allPurposeItemId = GameCoreLiberty::kStatueMark;
            for (int pos : torches) CellAt(0, pos)->allPurposeItemId = GameCoreLiberty::kTorchMark;
        });
        return BenchCard<LC_CardLiberty>(0);
    }
    // The exact count of 1 makes a card that was credited twice fail as well.
    bool Won() const { return Rules()->IsHitBingoCardLimit(0) && Rules()->GetBingoCount(0) == 1; }
    // Positions run row by row, so position 7 is column 7 % 5 = 2 and row 7 / 5 = 1. The result is
    // in ascending order.
    static std::vector<int> MarkedPositions(core::GameCore& rules, int card, int mark) {
        std::vector<int> out;
        for (int pos = 0; pos < 25; ++pos)
            if (rules.GetCellData(card, pos % 5, pos / 5)->allPurposeItemId == mark) out.push_back(pos);
        return out;
    }
    static std::string Shown(const LC_CardLiberty& card, bool statues) {
        const engine::Text* text = statues ? card.libertyModeUI->_statuteAmount : card.libertyModeUI->_torchAmount;
        // A missing text gives an empty string, so the comparison fails with a readable message
        // instead of a crash.
        return text ? text->GetText() : "";
    }
};

TEST_F(LibertyTest, WinnersHaveAllSixMarksOnPlannedBallsLosersThreeToFive) {
    UsePlan({1, 0, 1, 0});
    for (int round = 0; round < 10; ++round) {
        Bench(data::GameMode::Liberty, 4);
        EXPECT_EQ(core::GameCore::DefaultLightedNum(), 0);
        EXPECT_EQ(core::GameCore::currentBingoLimitCount(), 1);
        for (int k = 0; k < 4; ++k) {
            const std::vector<int> statues = MarkedPositions(*Rules(), k, GameCoreLiberty::kStatueMark);
            const std::vector<int> torches = MarkedPositions(*Rules(), k, GameCoreLiberty::kTorchMark);
            EXPECT_EQ(statues.size(), 3u);
            EXPECT_EQ(torches.size(), 3u);
            const std::vector<int> planned = PlannedPositions(*Rules(), k);
            int onPlan = 0;
            // Both kinds are counted together, so a loser may have all three statues on planned
            // cells and no torch, or any other split that adds up to 3 to 5.
            for (const auto* list : {&statues, &torches})
                for (int pos : *list) onPlan += std::count(planned.begin(), planned.end(), pos) > 0 ? 1 : 0;
            if (k % 2 == 0) EXPECT_EQ(onPlan, 6) << "round " << round << " card " << k;
            else EXPECT_TRUE(onPlan >= 3 && onPlan <= 5) << "round " << round << " card " << k << ": " << onPlan;
            EXPECT_FALSE(CellAt(k, 12)->Lighten) << "nothing is daubed at build";
        }
        const std::vector<int> debug = Liberty().DebugBingoCreatInfo();
        EXPECT_EQ(debug, (std::vector<int>{1, 0, 1, 0}));
        engine::Object::DestroyImmediate(page_);
        Step();
    }
}

TEST_F(LibertyTest, IconsFillTheTraysAndTheCardWinsAtThreeAndThreeInAnyOrder) {
    LC_CardLiberty* card = Card({0, 12, 24}, {4, 20, 7});
    ASSERT_TRUE(card);
    EXPECT_EQ(Shown(*card, true), "0/3");
    Daub(*card, 12);  // the centre is daubed like any other cell
    Daub(*card, 0);
    Daub(*card, 24);
    Daub(*card, 4);
    Daub(*card, 20);
    // The daubs above were made without waiting; this gives all five flights time to land before
    // the trays, texts and lever are read.
    StepSeconds(2.5);
    EXPECT_EQ(Liberty().CounterOf(0).currentStatuteCount, 3);
    EXPECT_EQ(Liberty().CounterOf(0).currentTorchCount, 2);
    EXPECT_EQ(Shown(*card, true), "3/3");
    EXPECT_EQ(Shown(*card, false), "2/3");
    // Three statues and two torches differ by one, which leads to pose 3 - 3 + 2 = 2, one place
    // from the level pose 3.
    EXPECT_FLOAT_EQ(card->libertyModeUI->_lever->LocalRotation(), LC_CardLiberty::kBalanceStates[2].angle);
    EXPECT_FALSE(Won());
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(modes::LibertyModeUI::Slot(card->libertyModeUI->_trayLeft, i)->gameObject()->ActiveSelf());

    Daub(*card, 7);
    // No time has been stepped since the daub, so the sixth icon cannot have finished its balance
    // animation yet.
    EXPECT_FALSE(Won()) << "the win comes when the last balance animation ends";
    ASSERT_TRUE(StepUntil([&] { return Won(); }, 3));
    // Equal counts bring the lever back to level.
    EXPECT_NEAR(card->libertyModeUI->_lever->LocalRotation(), 0.0f, 0.01f);
    EXPECT_NEAR(card->libertyModeUI->_trayLeft->LocalPosition().y, -3.6f, 0.01f);
}

TEST_F(LibertyTest, AnUnmarkedDaubFliesNothingAndAShortCardStaysOpen) {
    LC_CardLiberty* card = Card({0, 1, 2}, {3, 4, 5});
    ASSERT_TRUE(card);
    Daub(*card, 10);
    EXPECT_FALSE(CellViewAt(*card, 10)->gameObject()->ActiveSelf()) << "every daubed cell view is hidden";
    // Leaves out torch 5, so the card stops at three statues and two torches, one short of the
    // win.
    for (int pos : {0, 1, 2, 3, 4}) Daub(*card, pos);
    StepSeconds(3);
    EXPECT_FALSE(Won());
    EXPECT_FALSE(Rules()->IsHitBingoCardLimit(0));
    CallBall(0);  // a call interval without a ball changes nothing
    StepSeconds(1);
    EXPECT_FALSE(Rules()->IsHitBingoCardLimit(0));
}

TEST_F(LibertyTest, PoseIndexFollowsTheCountsAndStaysInsideTheTable) {
    // The index is 3 - statues + torches, cut to 0..6: 5 and 0 give -2 and end at 0, 0 and 5 give
    // 8 and end at 6. The counts themselves are not cut to three first, or 4 and 3 would give 3
    // instead of 2.
    const struct { int statues, torches, index; } cases[] = {
        {0, 0, 3}, {3, 0, 0}, {0, 3, 6}, {2, 1, 2}, {1, 3, 5}, {5, 0, 0}, {0, 5, 6}, {4, 3, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LC_CardLiberty::PoseIndex(c.statues, c.torches), c.index) << c.statues << "/" << c.torches;
}

TEST_F(LibertyTest, AFourthIconOfAKindFliesNothingAndOnlyChecks) {
    // Four statues exceed what a tray takes, and without torches the card cannot win, so the
    // fourth daub is seen on its own.
    LC_CardLiberty* card = Card({0, 1, 2, 3}, {});
    ASSERT_TRUE(card);
    engine::GameObject* bottom = card->libertyModeUI->gameObject();
    const size_t nodes = bottom->ChildCount();
    for (int pos : {0, 1, 2}) Daub(*card, pos);
    StepSeconds(2.5);
    const size_t afterThree = bottom->ChildCount();  // each flight leaves its glow on the cell
    Daub(*card, 3);
    StepSeconds(2.5);
    // One child remains for each of the three flights. This baseline makes the next check
    // meaningful: a fourth flight would raise the number again.
    EXPECT_EQ(afterThree, nodes + 3);
    EXPECT_EQ(bottom->ChildCount(), afterThree) << "no copy flies or stays";
    EXPECT_EQ(Shown(*card, true), "3/3");
    EXPECT_FALSE(Won());
}

TEST_F(LibertyTest, AForcedBingoWinsAtOnceAndLaterDaubsFlyNothing) {
    LC_CardLiberty* card = Card({0, 1, 2}, {3, 4, 5});
    ASSERT_TRUE(card);
    card->OnCellGetForceBingo(CellViewAt(*card, 6), CellAt(0, 6));
    // Read without stepping time: a forced win does not wait for a balance animation as the normal
    // one does.
    EXPECT_TRUE(Won());
    card->OnCellNumberClickRight(CellViewAt(*card, 0), CellAt(0, 0));
    // Cell 0 carries a statue, yet the counter stays at 0, so a won card no longer collects.
    EXPECT_EQ(Liberty().CounterOf(0).currentStatuteCount, 0);
    card->CheckBingo(true);
    EXPECT_EQ(Rules()->GetBingoCount(0), 1) << "a card wins once";
}

TEST_F(LibertyTest, TipsDemoMarksSixPlannedCellsOnlyAndItsBallsWinTheCard) {
    LC_CardLiberty* card = nullptr;
    std::vector<int> balls;
    // The demo's data is rebuilt inside the bench callback, and the balls are kept for the daubs
    // below.
    Bench(data::GameMode::Liberty, 1, [&](core::GameCore& rules) { balls = rules.RebuildForTipsData(0); });
    card = BenchCard<LC_CardLiberty>(0);
    ASSERT_TRUE(card);
    ASSERT_EQ(balls.size(), 10u);
    const std::vector<int> statues = MarkedPositions(*Rules(), 0, GameCoreLiberty::kStatueMark);
    const std::vector<int> torches = MarkedPositions(*Rules(), 0, GameCoreLiberty::kTorchMark);
    ASSERT_EQ(statues.size(), 3u) << "the round's marks were cleared first";
    ASSERT_EQ(torches.size(), 3u);
    int markedBalls = 0;
    for (int pos = 0; pos < 25; ++pos) {
        const core::Cell* cell = CellAt(0, pos);
        // Walks the cells by position, so the balls are daubed in board order rather than in the
        // order of the list. That is enough because three and three win in any order.
        if (std::find(balls.begin(), balls.end(), cell->CellId) == balls.end()) continue;
        markedBalls += cell->allPurposeItemId != 0 ? 1 : 0;
        Daub(*card, pos);
    }
    // Of the ten balls six hit marks and four hit plain cells.
    EXPECT_EQ(markedBalls, 6);
    EXPECT_TRUE(StepUntil([&] { return Won(); }, 4));
    EXPECT_EQ(Shown(*card, false), "3/3");
}

TEST_F(LibertyTest, AWholeRoundWinsThePlannedCardsAndPaysTheirBingos) {
    UsePlan({1, 0, 1, 0});
    ASSERT_TRUE(PlayRound(1, 4));
    ASSERT_TRUE(PlayToSummary(600));
    core::GameCore& rules = *Rules();
    int64_t expected = 0;
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(dynamic_cast<LC_CardLiberty*>(PlayCard(k)));
        EXPECT_EQ(rules.GetBingoCount(k), k % 2 == 0 ? 1 : 0) << "card " << k;
        // Losers are added too, with a bingo count of 0, so the sum covers the whole round as the
        // summary does.
        expected += framework::UT_Helper::GetBingoAwardChips(rules.GetBingoCount(k), core::GameCore::BetPerCard());
    }
    // Chips won from items during the round are already in GotChips. Reading it before the summary
    // lets the difference show the bingo award alone.
    const int64_t fromItems = rules.gameGotItem->GotChips;
    rules.SummaryTheRound();
    EXPECT_EQ(rules.gameGotItem->GotChips - fromItems, expected);
}

}  // namespace
}  // namespace modes_test
