// The Viral Collapse card on a bench round: the virus takes the inner ring first on every third
// ball event, the serum's daub wins once the hidden count is passed, a card with every cell
// taken is locked without a bingo; the tips panel's demo; and a whole round through the play
// screen.
#include <gtest/gtest.h>

#include "core/rules/GameCoreFactory.h"
#include "framework/panels/UT_Helper.h"
#include "modes/viralcollapse/GameCoreViralCollapse.h"
#include "modes/viralcollapse/LC_CardViralCollapse.h"
#include "modes/viralcollapse/ViralCollapseTips.h"
#include "tests/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

using modes::GameCoreViralCollapse;
using modes::LC_CardViralCollapse;

// Plays a card that a virus takes over cell by cell while daubs try to bring a serum in time.
// CallBall sends the ball events that drive the spread, and the called list, often filled by hand,
// decides whether a daub may win; the two are separate, so a test can move one without the other.
// A card ends with one bingo, or locks without any when the virus finds no cell left.
class ViralCollapseTest : public ModeTest {
protected:
    LC_CardViralCollapse* Card(int hiddenCount) {
        Bench(data::GameMode::ViralCollapse, 1, [&](core::GameCore& rules) {
            static_cast<GameCoreViralCollapse&>(rules).startCheckBingoIndex = {hiddenCount};
        });
        return BenchCard<LC_CardViralCollapse>(0);
    }
    // Returns a reference from a cast that is not checked, so it may be used only while a Viral
    // Collapse round is on the bench.
    GameCoreViralCollapse& Viral() const { return *dynamic_cast<GameCoreViralCollapse*>(Rules()); }
    int Taken() const {
        int taken = 0;
        // The centre is taken from the start, so after n spreads on an open card the result is n +
        // 1, up to 25.
        for (int pos = 0; pos < 25; ++pos) taken += CellAt(0, pos)->banSelectInMode ? 1 : 0;
        return taken;
    }
    bool Won() const { return Rules()->IsHitBingoCardLimit(0) && Rules()->GetBingoCount(0) == 1; }
};

TEST_F(ViralCollapseTest, TheVirusTakesTheInnerRingFirstOnEveryThirdBallEvent) {
    LC_CardViralCollapse* card = Card(GameCoreViralCollapse::kNeverWins);
    ASSERT_TRUE(card);
    EXPECT_TRUE(CellAt(0, 12)->banSelectInMode) << "the centre is taken from the start";
    for (int spread = 1; spread <= 9; ++spread) {
        CallBall(0);
        CallBall(0);
        // Two events do not spread yet: the count is still the centre plus the earlier spreads.
        // The third event adds one cell at once, before any time passes.
        EXPECT_EQ(Taken(), spread);
        CallBall(spread);
        EXPECT_EQ(Taken(), spread + 1);
        StepSeconds(1);
    }
    int inner = 0;
    for (int pos : card->innerRingID) inner += CellAt(0, pos)->banSelectInMode ? 1 : 0;
    EXPECT_EQ(inner, 8) << "eight spreads fill the inner ring, the ninth goes outside";
    EXPECT_FALSE(CellViewAt(*card, card->innerRingID[0])->gameObject()->ActiveSelf());
    // Nine spreads make nine virus cells; the centre is taken as well but is not in this list.
    EXPECT_EQ(card->allVirusCell.size(), 9u);
}

TEST_F(ViralCollapseTest, TheFirstDaubAfterTheHiddenCountBringsTheSerumAndWins) {
    LC_CardViralCollapse* card = Card(10);
    ASSERT_TRUE(card);
    // The called list is set directly and no ball event is sent, so the virus stands still. Ten
    // balls do not exceed the count of 10, so the daub of cell 0 brings nothing; the eleventh lets
    // the next daub win.
    Rules()->calledBallList.assign(10, 1);
    Daub(*card, 0);
    EXPECT_FALSE(Rules()->IsHitBingoCardLimit(0));
    EXPECT_FALSE(card->inBingoAnim);
    Rules()->calledBallList.push_back(2);
    Daub(*card, 1);
    EXPECT_TRUE(card->inBingoAnim);
    EXPECT_TRUE(Won());
    // The win is counted at the daub, while the serum's picture appears a little later and
    // replaces its icon.
    ASSERT_TRUE(StepUntil([&] { return card->serumVirusMode->_serumGetAnim->gameObject()->ActiveSelf(); }, 3));
    EXPECT_FALSE(card->serumVirusMode->_serumIcon->gameObject()->ActiveSelf());
    Daub(*card, 2);
    EXPECT_EQ(Rules()->GetBingoCount(0), 1) << "a card wins once";
}

TEST_F(ViralCollapseTest, ACardWithEveryCellTakenIsLockedWithoutABingo) {
    LC_CardViralCollapse* card = Card(GameCoreViralCollapse::kNeverWins);
    ASSERT_TRUE(card);
    // 72 events are 24 spreads, which together with the centre make 25 cells. The full card is not
    // locked yet; that takes one more spread, three events later, which finds nothing to take.
    for (int event = 0; event < 72; ++event) CallBall(0);
    EXPECT_EQ(Taken(), 25);
    EXPECT_FALSE(Rules()->IsHitBingoCardLimit(0));
    for (int event = 0; event < 3; ++event) CallBall(0);
    EXPECT_TRUE(Rules()->IsHitBingoCardLimit(0));
    EXPECT_EQ(Rules()->GetBingoCount(0), 0);
    StepSeconds(2);
    CallBall(0);
    CallBall(0);
    CallBall(0);  // a locked card spreads no more
    EXPECT_EQ(Rules()->GetBingoCount(0), 0);
}

TEST_F(ViralCollapseTest, AForcedBingoWinsAPlannedLoser) {
    LC_CardViralCollapse* card = Card(GameCoreViralCollapse::kNeverWins);
    ASSERT_TRUE(card);
    // The forced check passes over the hidden count, which no number of balls could reach on this
    // card.
    card->CheckBingo(true);
    EXPECT_TRUE(Won());
    // The virus source shrinks away in the win's animation, so its scale is awaited and not read
    // at once.
    EXPECT_TRUE(StepUntil([&] { return card->serumVirusMode->_virusSourcesAnim->gameObject()->Rect().LocalScale().x < 0.01f; }, 5));
}

TEST_F(ViralCollapseTest, TheTipsDemoWinsOnTheFirstDaubAfterItsSixOrSevenBalls) {
    std::vector<int> balls;
    // The demo data is built during set-up, before the card exists, so that the card shows the
    // rebuilt numbers. The local list receives the balls by reference.
    Bench(data::GameMode::ViralCollapse, 1, [&](core::GameCore& rules) { balls = rules.RebuildForTipsData(0); });
    auto* card = BenchCard<LC_CardViralCollapse>(0);
    ASSERT_TRUE(card);
    ASSERT_EQ(balls.size(), 10u);
    const int demoCount = Viral().forTipsIndex.at(0);
    for (int i = 0; i < demoCount; ++i) {
        // Both calls are needed: this one lengthens the called list that is compared with the
        // count, and CallBall sends the event that moves the virus.
        Rules()->AddCalledBallListForTips(balls[static_cast<size_t>(i)]);
        CallBall(balls[static_cast<size_t>(i)]);
    }
    // The division drops the remainder, so six and seven balls both give two spreads and three
    // taken cells.
    EXPECT_EQ(Taken(), 1 + demoCount / 3) << "the centre and one spread per three balls";
    Daub(*card, 0);
    EXPECT_FALSE(Won());
    // One ball more than the count, entered without a ball event, so the next daub wins with no
    // further spread.
    Rules()->AddCalledBallListForTips(balls[static_cast<size_t>(demoCount)]);
    Daub(*card, 1);
    EXPECT_TRUE(Won());
}

TEST_F(ViralCollapseTest, TheTipsPanelSpreadsTheVirusEveryThirdDemoBallAndWinsAfterTheCount) {
    RunTipsDemoCycle(data::GameMode::ViralCollapse, 30, [&](screens::StageTipsBase& tips, core::LC_CardBase& card) {
        auto* panel = dynamic_cast<modes::ViralCollapseTips*>(&tips);
        // An assertion that fails in here leaves just this callback, not the whole test.
        ASSERT_TRUE(panel) << "the mode's own tips panel opens";
        ASSERT_TRUE(panel->gamecoreViralCollapse);
        // Having the same object on both sides is what allows the checks below to read the demo
        // through Rules().
        EXPECT_EQ(panel->gamecoreViralCollapse, tips.gameCore) << "the demo's rules object";
        auto* demo = dynamic_cast<LC_CardViralCollapse*>(&card);
        ASSERT_TRUE(demo);
        const int called = static_cast<int>(Rules()->calledBallList.size());
        EXPECT_GT(called, Viral().forTipsIndex.at(0)) << "no daub wins before the demo's count";
        EXPECT_EQ(Taken(), 1 + called / 3) << "the centre and one spread per three demo balls";
        EXPECT_EQ(demo->allVirusCell.size(), static_cast<size_t>(called / 3));
        EXPECT_TRUE(demo->inBingoAnim) << "the serum brought the win";
        const auto onCard = [&](int ball) {
            for (int pos = 0; pos < 25; ++pos)
                if (CellAt(0, pos)->CellId == ball) return true;
            return false;
        };
        const std::vector<int>& balls = Rules()->calledBallList;
        // With a demo count of 6 the walk starts at index 6, the seventh ball. Balls that are not
        // on the card allow no daub, so the win must fall on the last called ball and on none
        // between.
        for (int i = Viral().forTipsIndex.at(0); i < called; ++i)
            EXPECT_EQ(onCard(balls[static_cast<size_t>(i)]), i == called - 1)
                << "the first demo ball on the card after the count wins (ball " << i << ")";
    });
}

TEST_F(ViralCollapseTest, AWholeRoundPaysTheCardsThatWon) {
    PlannedRules<GameCoreViralCollapse>::plan = {1, 0, 1, 0};
    // The play screen creates its rules through the factory, so the planned class is registered
    // under the mode's class name before the round starts.
    core::GameCoreFactory::Register(core::GameCoreFactory::ClassNameOf(data::GameMode::ViralCollapse),
                                    [] { return std::make_shared<PlannedRules<GameCoreViralCollapse>>(); });
    ASSERT_TRUE(PlayRound(2, 4));
    ASSERT_TRUE(PlayToSummary(600));
    core::GameCore& rules = *Rules();
    int64_t expected = 0;
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(dynamic_cast<LC_CardViralCollapse*>(PlayCard(k)));
        EXPECT_LE(rules.GetBingoCount(k), 1);
        // The expected sum is built card by card from the bingo counts, so it holds whether or not
        // a planned winner got its daub in time.
        expected += framework::UT_Helper::GetBingoAwardChips(rules.GetBingoCount(k), core::GameCore::BetPerCard);
    }
    EXPECT_EQ(rules.GetBingoCount(1) + rules.GetBingoCount(3), 0) << "planned losers have no count to reach";
    // Chips from items are already in the total, so it is noted before the summary and just the
    // increase is compared with the bingo pay.
    const int64_t fromItems = rules.gameGotItem->GotChips;
    rules.SummaryTheRound();
    EXPECT_EQ(rules.gameGotItem->GotChips - fromItems, expected);
}

}  // namespace
}  // namespace modes_test
