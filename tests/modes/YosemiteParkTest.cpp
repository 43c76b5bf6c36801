// The Yosemite Park card on a bench round: the bar plan and its fill, the steps and the one
// freeze, auto-daub during the freeze, the classic win, 0 events, the planning and the tips demo.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "modes/yosemitepark/GameCoreYosemitePark.h"
#include "modes/yosemitepark/LC_CardYosemitePark.h"
#include "modes/yosemitepark/YosemiteParkTips.h"
#include "screens/tips/StageTipsBase.h"
#include "tests/modes/ModesTestSupport.h"

namespace modes_test {
namespace {

using modes::LC_CardYosemitePark;

// Tests get their card from Card(), which benches a one-card Yosemite Park round. Won() reads the
// rules of that round, so it has a meaning only after Card() or Bench() ran.
class YosemiteParkTest : public ModeTest {
protected:
    LC_CardYosemitePark* Card() {
        Bench(data::GameMode::YosemitePark, 1);
        return BenchCard<LC_CardYosemitePark>(0);
    }
    // Two conditions: card 0 reached its bingo limit, and exactly one bingo was counted. A win
    // booked twice would fail the second.
    bool Won() const { return Rules()->IsHitBingoCardLimit(0) && Rules()->GetBingoCount(0) == 1; }
    // The start value is 0.0f because accumulate adds in the type of that value; an int 0 would
    // cut the fractions off at each step.
    static float Sum(const std::vector<float>& v) { return std::accumulate(v.begin(), v.end(), 0.0f); }
};

TEST_F(YosemiteParkTest, TheBarPlanSharesSeventeenOverItsEntriesAndFillsWithEveryBallEvent) {
    LC_CardYosemitePark* card = Card();
    ASSERT_TRUE(card);
    // Drawn plans stay inside their ranges and always add up to the bar's total.
    for (int i = 0; i < 50; ++i) {
        // Without arguments InitData draws a new plan. Calling it again on the same card also
        // shows that a new plan replaces the old entries, as the size stays at 23 or 24.
        card->InitData();
        const auto& steps = card->hatchBallCountWithStepType;
        ASSERT_EQ(steps.size(), 4u);
        // The steps must rise strictly. A first change at 13 leaves only 14 for the second, and
        // then 15 to 21 for the third.
        EXPECT_TRUE(steps[1] >= 10 && steps[1] <= 13 && steps[1] < steps[2] && steps[2] < 15 && steps[2] < steps[3] &&
                    steps[3] < 22);
        EXPECT_TRUE(card->progessWithHatchBalls.size() == 23 || card->progessWithHatchBalls.size() == 24);
        EXPECT_NEAR(Sum(card->progessWithHatchBalls), 17.0f, 1e-4);
    }
    // A fixed plan of 23 entries with changes at 10, 11 and 12. Ten entries of 0.6, then 4, 5 and
    // eleven entries of 2/11 give 6 + 4 + 5 + 2 = 17.
    card->InitData(23, 10, 11, 12);
    EXPECT_FLOAT_EQ(card->progessWithHatchBalls[0], 0.6f);
    EXPECT_FLOAT_EQ(card->progessWithHatchBalls[10], 4.0f);
    EXPECT_FLOAT_EQ(card->progessWithHatchBalls[11], 5.0f);
    EXPECT_FLOAT_EQ(card->progessWithHatchBalls[22], 2.0f / 11.0f);
    for (int i = 0; i < 10; ++i) CallBall(i % 2 == 0 ? 0 : 5);  // 0 events count like balls
    EXPECT_EQ(card->currentHatchBall, 10);
    // The value after event 10 includes the entry at index 10: 10 * 0.6 + 4 = 10 of 17. An index
    // one too low would give 6 of 17, one too high 15.
    EXPECT_NEAR(card->BarValue(), 10.0f / 17.0f, 1e-4);
    StepSeconds(0.5);
    EXPECT_NEAR(card->yosemiteParkUI->_barFill->FillAmount(), 10.0f / 17.0f, 1e-3) << "the bar tweens to its value";
    // These bring the count to 23, one more than the last index of the 23 entries, so the bar must
    // stay full when the count runs past its plan.
    for (int i = 0; i < 13; ++i) CallBall(0);
    StepSeconds(0.5);
    EXPECT_NEAR(card->yosemiteParkUI->_barFill->FillAmount(), 1.0f, 1e-3) << "full from ball event 22 on";
    CallBall(0);
    EXPECT_NEAR(card->yosemiteParkUI->_barFill->FillAmount(), 1.0f, 1e-3);
}

TEST_F(YosemiteParkTest, TheFirstStepChangeFreezesTheCardOnceAndAutoDaubSkipsIt) {
    LC_CardYosemitePark* card = Card();
    ASSERT_TRUE(card);
    ASSERT_EQ(card->cardSprites.size(), 4u);
    // Changes at 12, 13 and 18: eleven events leave the card on picture 0, and the twelfth brings
    // the first change.
    card->InitData(24, 12, 13, 18);
    modes::YosemiteParkUI& view = *card->yosemiteParkUI;
    for (int i = 0; i < 11; ++i) CallBall(0);
    EXPECT_FALSE(card->InLock);
    EXPECT_EQ(card->currentCardBoardIndex, 0);

    // The number of the twelfth ball is on the card: auto-daub leaves it during the freeze.
    const int pos = 0;
    const int number = CellAt(0, pos)->CellId;
    // The number is put in the called list before the ball event, so a cell left dark below is due
    // to the freeze and not to an uncalled number.
    Rules()->calledBallList.push_back(number);
    CallBall(number);
    EXPECT_TRUE(card->InLock);
    EXPECT_TRUE(view.inFrozen);
    EXPECT_EQ(card->currentCardBoardIndex, 1);
    EXPECT_EQ(card->cardBoardImage->Sprite(), card->cardSprites[1]);
    EXPECT_TRUE(view._lockCardRay->ActiveSelf());
    // The images count from zero: index 4 stands for 5 seconds left, and one second later index 3
    // is on.
    EXPECT_TRUE(view.countDownImages[4]->ActiveSelf()) << "5 seconds left";
    // Auto-daub is asked for during the lock, then a second passes, so that a daub that is merely
    // delayed would show up too.
    card->AutoClickCell();
    StepSeconds(1);
    EXPECT_FALSE(CellAt(0, pos)->Lighten);
    EXPECT_TRUE(view.countDownImages[3]->ActiveSelf());

    // The card's lock and the view's frozen state are waited for separately. Auto-daub depends on
    // the first one, so it is tried again before inFrozen is known to be off.
    ASSERT_TRUE(StepUntil([&] { return !card->InLock; }, 6));
    card->AutoClickCell();
    StepSeconds(1);
    EXPECT_TRUE(CellAt(0, pos)->Lighten) << "auto-daub works again";
    ASSERT_TRUE(StepUntil([&] { return !view.inFrozen; }, 3));
    EXPECT_FALSE(view._lockCardRay->ActiveSelf());

    // Steps 2 and 3 change the picture without a freeze.
    for (int i = 0; i < 8; ++i) CallBall(0);
    // Eight more events make 20, which is past the changes at 13 and 18, so the card has gone
    // through picture 2 to picture 3.
    EXPECT_EQ(card->currentCardBoardIndex, 3);
    EXPECT_EQ(card->cardBoardImage->Sprite(), card->cardSprites[3]);
    EXPECT_FALSE(card->InLock);
    EXPECT_FALSE(view.inFrozen);
}

TEST_F(YosemiteParkTest, AClassicLineWinsOnceAndOtherDaubsDoNot) {
    LC_CardYosemitePark* card = Card();
    ASSERT_TRUE(card);
    // Positions run row by row, five to a row. These four lie in rows 0 to 3 and columns 0, 1, 3
    // and 4, so no row or column holds two of them.
    for (int pos : {0, 6, 13, 19}) Daub(*card, pos);  // no line
    EXPECT_FALSE(Rules()->IsHitBingoCardLimit(0));
    EXPECT_TRUE(CellViewAt(*card, 0)->gameObject()->ActiveSelf()) << "the daubed cell keeps its view";
    // Position 0 was daubed above, so these four complete the row.
    for (int pos : {1, 2, 3, 4}) Daub(*card, pos);  // the top row
    EXPECT_TRUE(Won());
    // Another check of the same finished line must leave the count at 1.
    card->CheckBingo(true);
    EXPECT_EQ(Rules()->GetBingoCount(0), 1);
    // A won card still freezes and changes its pictures when their ball counts come.
    card->InitData(23, 10, 11, 12);
    // The new plan has its first change at 10, so the tenth event locks the card although it has
    // already won.
    for (int i = 0; i < 10; ++i) CallBall(0);
    EXPECT_TRUE(card->InLock);
}

TEST_F(YosemiteParkTest, PlanningIsClassicAndTheSimulatorSeesThePlan) {
    // One entry per card: card 0 is planned to get one bingo, card 1 none.
    PlannedRules<modes::GameCoreYosemitePark>::plan = {1, 0};
    PlannedRules<modes::GameCoreYosemitePark> rules;
    // The card count is set before the board is prepared, because the plan record gets one entry
    // per card.
    core::GameCore::PlayCardNum() = 2;
    rules.PrepareCellBoard_Mode();
    EXPECT_EQ(core::GameCore::DefaultLightedNum(), 0);
    EXPECT_EQ(core::GameCore::currentBingoLimitCount(), 1);
    ASSERT_TRUE(rules.cardBingoPosRecor.has_value());
    EXPECT_EQ(rules.cardBingoPosRecor->size(), 2u);
    // The balls are made after PrepareCellBoard_Mode, which has set up the boards and the plan
    // record by then.
    rules.CreatCardCallBallData();
    // The winner is checked with "at least", since its balls may complete further patterns by
    // chance. The loser must have exactly none.
    EXPECT_GE(PlannedPatterns(rules, 0), 1) << "a card planned to win can complete a pattern";
    EXPECT_EQ(PlannedPatterns(rules, 1), 0) << "a card planned to lose cannot";
    EXPECT_EQ(rules.DebugBingoCreatInfo(), (std::vector<int>{1, 0}));
}

TEST_F(YosemiteParkTest, TheTipsDemoCallsAFullColumnAndItsCardWins) {
    Bench(data::GameMode::YosemitePark, 1);
    const std::vector<int> balls = Rules()->RebuildForTipsData(5);
    // The argument 5 is not the length of the result: the demo gets 13 balls.
    ASSERT_EQ(balls.size(), 13u);
    std::vector<int> sorted = balls;
    // adjacent_find compares neighbours only, so the copy is sorted first; the balls themselves
    // keep their calling order.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "no number twice";
    int onCard = 0, fullColumns = 0;
    for (int pos = 0; pos < 25; ++pos) onCard += std::count(balls.begin(), balls.end(), CellAt(0, pos)->CellId);
    // As no number occurs twice, a count of 5 means that the five cells of the column were all
    // called.
    for (int col = 0; col < 5; ++col) {
        int called = 0;
        for (int row = 0; row < 5; ++row) called += std::count(balls.begin(), balls.end(), CellAt(0, col + row * 5)->CellId);
        fullColumns += called == 5;
    }
    // Ten of the 13 balls hit the card, so three are misses.
    EXPECT_EQ(onCard, 10);
    EXPECT_GE(fullColumns, 1);

    core::GameCore::currentThemeType() = data::GameMode::YosemitePark;
    screens::StageTipsBase::OpenTips({});
    Step(2);
    ASSERT_TRUE(screens::StageTipsBase::currentGameAsset().has_value());
    engine::GameObject* panel = framework::UIManager::Instance()->Find(*screens::StageTipsBase::currentGameAsset());
    ASSERT_TRUE(panel);
    auto* tips = panel->GetComponent<modes::YosemiteParkTips>();
    ASSERT_TRUE(tips && tips->gameCore);
    // The demo card is made some time after the panel opens. The cast gives null until a card of
    // the right type is there.
    ASSERT_TRUE(StepUntil([&] { return dynamic_cast<LC_CardYosemitePark*>(tips->DemoCard()) != nullptr; }, 3));
    core::LC_CardBase* demo = tips->DemoCard();
    ASSERT_TRUE(StepUntil([&] { return tips->gameCore->GetBingoCount(0) == 1; }, 40));
    // A different pointer means that the demo started over on a new card. The old pointer is only
    // compared and not followed, as its card may be gone.
    ASSERT_TRUE(StepUntil([&] { return tips->DemoCard() && tips->DemoCard() != demo; }, 20));
}

}  // namespace
}  // namespace modes_test
