// The round summary on the virtual clock (frames of 0.25 s): what it credits and shows for a
// table of rounds, the puzzle step it completes and pays, the level-up popup it waits for, and
// leaving it while its popups, flights and scheduled steps are still under way.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/cards/GameGotItem.h"
#include "data/CSVManager.h"
#include "data/RecordManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "screens/summary/PuzzleCardBase.h"
#include "screens/summary/SummaryHooks.h"
#include "screens/summary/SummaryPanel.h"
#include "tests/screens/PlayScreenSupport.h"

namespace screens_test {
namespace {

using data::RecordManager;
using framework::UIManager;
using framework::UIPanelType;
using screens::SummaryHooks;
using screens::SummaryPanel;

class SummaryTest : public PlayScreenTest {
protected:
    // A finished round of `cards` cards at `bet` per card whose counters the caller then sets;
    // the play screen is gone, its rules object stays published as it does for the summary.
    core::GameGotItem& FinishedRound(int cards, int bet, const std::vector<int>& bingos) {
        EXPECT_TRUE(StartRound(cards));
        CloseRound();
        core::GameCore::BetPerCard = bet;
        Rules()->cardsBingoCount = bingos;
        *Rules()->gameGotItem = core::GameGotItem{};
        return *Rules()->gameGotItem;
    }
    SummaryPanel* OpenSummary() {
        engine::GameObject* go = UIManager::Instance()->OpenUI(UIPanelType::SummaryPanel);
        return go ? go->GetComponent<SummaryPanel>() : nullptr;
    }
    SummaryPanel* Summary() const {
        engine::GameObject* go = UIManager::Instance()->Find(UIPanelType::SummaryPanel);
        return go ? go->GetComponent<SummaryPanel>() : nullptr;
    }
    bool StepUntilButtons(double maxSeconds = 12) {
        return StepUntil([this] { return Summary() && Summary()->RewardShowOver() && Summary()->_funBtnGroup->ActiveSelf(); }, maxSeconds);
    }
    static std::string RowText(const SummaryPanel& s, size_t row) { return s.itemReward_Order[row].num->GetText(); }
    static data::PuzzleItem& Puzzle() { return RecordManager::Instance().GetPuzzleCardData(0); }
    // The stage puzzle at `step` with every piece present but `missing`.
    static void PuzzleAt(int step, int missing) {
        data::PuzzleItem& puzzle = Puzzle();
        const auto* row = data::CSVManager::Instance().CSVStageConfig.GetEntryPtr(0);
        const int size = step == 1 ? row->puzzleSize1 : step == 2 ? row->puzzleSize2 : row->puzzleSize3;
        puzzle.progessId = step;
        puzzle.allComplete = false;
        puzzle.targetAmount.assign(static_cast<size_t>(size), 1);
        for (int i = 0; i < missing && i < size; ++i) puzzle.targetAmount[static_cast<size_t>(i)] = -1;
    }
};

TEST_F(SummaryTest, PaysTheRoundOnceAndShowsWhatItPaid) {
    struct Case {
        const char* name;
        int bet;
        std::vector<int> bingos;
        int64_t itemChips;
        int exp;
        bool doublePayout, doubleXp;
        int64_t credited;   // chips into the record
        int expCredited;
        const char* bingoText;
        const char* chipsText;  // the chips row at the end of the show
        const char* expText;
    };
    // The classic limit is 4 bingos per card; a card over it pays and counts 4.
    const Case cases[] = {
        {"one card, one bingo", 10, {1}, 0, 12, false, false, 10, 12, "1", "10", "12"},
        {"six cards, one over the limit", 5, {0, 1, 2, 3, 4, 6}, 0, 0, false, false, 70, 0, "14", "70", "0"},
        {"item chips with the bingos", 20, {2, 1}, 35, 8, false, false, 95, 8, "3", "95", "8"},
        {"double payout", 100, {1, 1}, 3, 20, true, false, 406, 20, "2", "406", "20"},
        {"double experience", 7, {1}, 0, 25, false, true, 7, 50, "1", "7", "50"},
        {"both doublings, nothing won", 50, {0, 0, 0, 0}, 0, 0, true, true, 0, 0, "0", "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::GameGotItem& got = FinishedRound(static_cast<int>(c.bingos.size()), c.bet, c.bingos);
        got.GotChips = c.itemChips;
        got.GotExp = c.exp;
        got.Got2xPayout = c.doublePayout ? 1 : 0;
        got.GotDoubleXp = c.doubleXp ? 1 : 0;
        got.GotGooseFoodAmount = 3;
        const auto& record = RecordManager::Instance().m_kCashAsset;
        const int64_t chipsBefore = record.Chips;
        const int expBefore = record.PlayerExp;
        const int roundsBefore = record.Today_PlayRoundsOfBingo;

        SummaryPanel* summary = OpenSummary();
        ASSERT_TRUE(summary);
        ASSERT_TRUE(StepUntilButtons());
        EXPECT_EQ(record.Chips - chipsBefore, c.credited);
        EXPECT_EQ(record.PlayerExp - expBefore, c.expCredited);
        EXPECT_EQ(summary->ChipsCredited(), c.credited);
        EXPECT_EQ(summary->ExpCredited(), c.expCredited);
        EXPECT_EQ(summary->_bingoCount->GetText(), c.bingoText);
        EXPECT_EQ(RowText(*summary, 0), c.expText);
        EXPECT_EQ(RowText(*summary, 2), c.chipsText);
        EXPECT_EQ(RowText(*summary, 3), "3");  // goose food is shown, never credited
        EXPECT_EQ(summary->itemReward_Order[2].doubleImage->ActiveSelf(), c.doublePayout);
        EXPECT_EQ(summary->itemReward_Order[0].doubleImage->ActiveSelf(), c.doubleXp);
        EXPECT_FALSE(summary->itemReward_Order[1].doubleImage->ActiveSelf());
        EXPECT_EQ(summary->itemReward_Order[2].num->GetColor() == SummaryPanel::doubleTextColor, c.doublePayout);
        EXPECT_EQ(record.Today_PlayRoundsOfBingo, roundsBefore + 1);

        // Nothing more is paid however long the summary stays.
        Step(40);
        EXPECT_EQ(record.Chips - chipsBefore, c.credited);
        EXPECT_EQ(record.PlayerExp - expBefore, c.expCredited);
        UIManager::Instance()->CloseQuick(UIPanelType::SummaryPanel);
        Step();
    }
}

TEST_F(SummaryTest, TheGooseRowAlwaysShowsOneIcon) {
    struct Case {
        const char* name;
        bool gotEgg;
        std::optional<bool> gooseIsEgg;  // nothing: no goose yet
        bool egg, sun, grass;
    };
    const Case cases[] = {
        {"no goose, no egg found", false, std::nullopt, true, false, false},
        {"no goose, an egg found", true, std::nullopt, true, false, false},
        {"an egg to hatch", false, true, false, true, false},
        {"a hatched goose", false, false, false, false, true},
        {"an egg found beside a goose", true, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FinishedRound(1, 10, {0}).GetEgg = c.gotEgg;
        SummaryHooks::Get().GooseIsEgg = [&c] { return c.gooseIsEgg; };
        SummaryPanel* summary = OpenSummary();
        ASSERT_TRUE(summary);
        EXPECT_EQ(summary->_eggIcon->ActiveSelf(), c.egg);
        EXPECT_EQ(summary->_sunIcon->ActiveSelf(), c.sun);
        EXPECT_EQ(summary->_grassIcon->ActiveSelf(), c.grass);
        UIManager::Instance()->CloseQuick(UIPanelType::SummaryPanel);
        Step();
    }
    SummaryHooks::Get().GooseIsEgg = {};
}

TEST_F(SummaryTest, RewardIconsFlyAsThePicturesOfTheCountersTheyLandOn) {
    core::GameGotItem& got = FinishedRound(1, 10, {1});
    got.GotExp = 5;
    ASSERT_TRUE(OpenSummary());
    for (const auto& [name, sprite] : {std::pair<std::string, std::string>{"FlyAwardIcon_Chips", "Common/coin"},
                                       std::pair<std::string, std::string>{"FlyAwardIcon_EXP", "Common/star"}}) {
        engine::GameObject* icon = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (icon = engine::GameObject::FindInScenes(name)) != nullptr; }, 6)) << name;
        const auto* image = icon->GetComponent<engine::Image>();
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->Sprite(), sprite) << name;
    }
}

TEST_F(SummaryTest, DoubledRowsComeHalfASecondApartAfterThePause) {
    core::GameGotItem& got = FinishedRound(1, 10, {1});
    got.Got2xPayout = 1;
    SummaryPanel* summary = OpenSummary();
    ASSERT_TRUE(summary);
    ASSERT_TRUE(StepUntil([&] { return RowText(*summary, 2) == "10"; }, 1));
    const double plainAt = Now();
    EXPECT_FALSE(summary->itemReward_Order[2].doubleImage->ActiveSelf());
    // The chips row is the third shown again: 1.5 s, then 0.5 s after each of the two before it.
    ASSERT_TRUE(StepUntil([&] { return RowText(*summary, 2) == "20"; }, 4));
    EXPECT_GE(Now() - plainAt, 2.5 - 1e-6);
    EXPECT_LE(Now() - plainAt, 2.5 + 2 * kFrame);
    EXPECT_TRUE(summary->itemReward_Order[2].doubleImage->ActiveSelf());
}

TEST_F(SummaryTest, PiecesFillThePuzzleAndACompletedStepPaysOnce) {
    struct Case {
        int step;
        bool paysChips;        // step 1 pays the stage's reward in chips
        const char* hintAfter;  // the award hint of the card that comes in after the popup
        bool completeAfter;
    };
    const Case cases[] = {{1, true, "Hourly Bonus + 1", false}, {2, false, "Hourly Bonus + 1", false},
                          {3, false, "Completed!", true}};
    const auto* stage = data::CSVManager::Instance().CSVStageConfig.GetEntryPtr(0);
    ASSERT_TRUE(stage);
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        core::GameGotItem& got = FinishedRound(1, 1, {0});
        got.GotPuzzles = 2;  // one more than the step lacks
        PuzzleAt(c.step, 1);
        std::vector<int> popups;
        std::function<void()> collect;
        SummaryHooks::Get().OpenAwardPuzzlesPanel = [&](int bonus, std::function<void()> overPanel) {
            popups.push_back(bonus);
            collect = std::move(overPanel);
        };
        RecordManager& record = RecordManager::Instance();
        const int64_t chipsBefore = record.m_kCashAsset.Chips;
        const int bonusBefore = record.Award_Chips_Amount();

        SummaryPanel* summary = OpenSummary();
        ASSERT_TRUE(summary);
        ASSERT_TRUE(StepUntil([&] { return !popups.empty(); }, 6));
        EXPECT_EQ(summary->NewPuzzleIndex(), std::vector<int>{0});
        EXPECT_EQ(popups, std::vector<int>{c.paysChips ? stage->puzzle1_reward : 1});
        EXPECT_EQ(record.m_kCashAsset.Chips - chipsBefore, c.paysChips ? stage->puzzle1_reward : 0);
        EXPECT_EQ(record.Award_Chips_Amount() - bonusBefore, c.paysChips ? 0 : 1);
        // The popup left open does not hold the buttons back beyond the wait's cap.
        ASSERT_TRUE(StepUntilButtons(6));
        collect();
        Step();
        const data::PuzzleItem& puzzle = Puzzle();
        EXPECT_EQ(puzzle.allComplete, c.completeAfter);
        EXPECT_EQ(summary->_puzzleAwardHint->GetText(), c.hintAfter);
        EXPECT_EQ(summary->_completeIcon->ActiveSelf(), c.completeAfter);
        EXPECT_EQ(summary->puzzleCardSize, static_cast<int>(puzzle.targetAmount.size()));
        EXPECT_TRUE(summary->puzzleCardBase.Get());
        // One payment only, whatever happens later.
        Step(20);
        EXPECT_EQ(popups.size(), 1u);
        EXPECT_EQ(record.m_kCashAsset.Chips - chipsBefore, c.paysChips ? stage->puzzle1_reward : 0);
        UIManager::Instance()->CloseQuick(UIPanelType::SummaryPanel);
        Step();
    }
}

TEST_F(SummaryTest, PuzzleCardShowsACoverPerMissingPieceAndTheNewStepComesInCoverByCover) {
    core::GameGotItem& got = FinishedRound(1, 1, {0});
    got.GotPuzzles = 0;
    PuzzleAt(1, 0);
    Puzzle().targetAmount = {-1, 0, 1, -1, 5, -1};
    SummaryPanel* summary = OpenSummary();
    ASSERT_TRUE(summary);
    Step();
    screens::PuzzleCardBase* card = summary->puzzleCardBase.Get();
    ASSERT_TRUE(card);
    ASSERT_EQ(card->uiTransItem.size(), 6u);
    const std::vector<bool> shown{true, false, false, true, false, true};
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(card->GetCellTf(static_cast<int>(i))->ActiveSelf(), shown[i]) << i;
    EXPECT_EQ(summary->_puzzleProcess->GetText(), "3/6");
    EXPECT_EQ(card->GetCellTf(-1), nullptr);
    EXPECT_EQ(card->GetCellTf(6), nullptr);

    // The entrance: every cover hidden, then shown one after another (0.02 s, then every 1/3 s).
    card->DoMoveFrom();
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(card->GetCellTf(i)->ActiveSelf());
    Step();  // 0.25 s
    EXPECT_TRUE(card->GetCellTf(0)->ActiveSelf());
    EXPECT_FALSE(card->GetCellTf(1)->ActiveSelf());
    Step(5);  // 1.5 s
    EXPECT_TRUE(card->GetCellTf(4)->ActiveSelf());
    EXPECT_FALSE(card->GetCellTf(5)->ActiveSelf());
    Step(2);
    EXPECT_TRUE(card->GetCellTf(5)->ActiveSelf());
}

TEST_F(SummaryTest, LevelUpPopupHoldsThePuzzleFlightsUntilItCloses) {
    core::GameGotItem& got = FinishedRound(1, 1, {1});
    got.GotExp = 25;  // 10 icons: the level step comes 1.1 s after the icons start
    got.GotPuzzles = 1;
    PuzzleAt(1, 3);
    std::function<void()> closeLevelUp;
    int offers = 0;
    SummaryHooks::Get().TryOpenUpgradePanel = [&](std::function<void()> overPanel) {
        ++offers;
        closeLevelUp = std::move(overPanel);
    };
    SummaryPanel* summary = OpenSummary();
    ASSERT_TRUE(summary);
    ASSERT_TRUE(StepUntil([&] { return offers > 0; }, 5));
    EXPECT_EQ(summary->_puzzleProcess->GetText(), "3/6");  // the piece is in the record, not yet on the card
    ASSERT_TRUE(StepUntilButtons(6));
    EXPECT_EQ(summary->_puzzleProcess->GetText(), "3/6");
    closeLevelUp();
    ASSERT_TRUE(StepUntil([&] { return summary->_puzzleProcess->GetText() == "4/6"; }, 2));
    EXPECT_EQ(offers, 1);
}

TEST_F(SummaryTest, LeavingEarlyLeavesNothingRunningAgainstTheGoneSummary) {
    core::GameGotItem& got = FinishedRound(2, 10, {1, 2});
    got.GotExp = 30;
    got.GotPuzzles = 6;
    got.Got2xPayout = 1;
    PuzzleAt(1, 2);
    std::function<void()> closeLevelUp, collectPuzzle;
    SummaryHooks::Get().TryOpenUpgradePanel = [&](std::function<void()> overPanel) { closeLevelUp = std::move(overPanel); };
    SummaryHooks::Get().OpenAwardPuzzlesPanel = [&](int, std::function<void()> overPanel) {
        collectPuzzle = std::move(overPanel);
    };
    const int64_t chipsBefore = RecordManager::Instance().m_kCashAsset.Chips;

    // Gone while the doubled rows are being shown: the icons, the level step and the chips
    // message are never started; what was credited stays.
    ASSERT_TRUE(OpenSummary());
    Step(6);
    UIManager::Instance()->CloseQuick(UIPanelType::SummaryPanel);
    Step(30);
    EXPECT_FALSE(closeLevelUp);
    EXPECT_EQ(RecordManager::Instance().m_kCashAsset.Chips - chipsBefore, 60);

    // Gone with the level-up popup open and icons in flight; the popup closes afterwards.
    core::GameGotItem& again = FinishedRound(2, 10, {1, 2});
    again.GotExp = 30;
    again.GotPuzzles = 2;
    PuzzleAt(1, 2);
    ASSERT_TRUE(OpenSummary());
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(closeLevelUp); }, 6));
    UIManager::Instance()->CloseQuick(UIPanelType::SummaryPanel);
    Step();
    closeLevelUp();
    Step(30);
    EXPECT_FALSE(collectPuzzle);  // the flights never started, so no step was completed

    // Gone with the puzzle reward popup open; it is collected afterwards.
    FinishedRound(1, 1, {0}).GotPuzzles = 1;
    PuzzleAt(1, 1);
    SummaryHooks::Get().TryOpenUpgradePanel = {};
    ASSERT_TRUE(OpenSummary());
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(collectPuzzle); }, 6));
    UIManager::Instance()->CloseQuick(UIPanelType::SummaryPanel);
    Step();
    collectPuzzle();
    Step(10);
    EXPECT_EQ(Puzzle().progessId, 2);
}

TEST_F(SummaryTest, ContinueTappedTwiceOpensOneBetScreen) {
    FinishedRound(1, 1, {1});
    int betScreens = 0;
    engine::Ref<engine::GameObject> lastBet;
    SummaryPanel* summary = OpenSummary();
    ASSERT_TRUE(summary);
    ASSERT_TRUE(StepUntilButtons());
    Tap(summary->_continueBtn->gameObject());
    Step();
    Tap(summary->_continueBtn->gameObject());
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        engine::GameObject* bet = UIManager::Instance()->Find(UIPanelType::BetPanel);
        if (bet && bet != lastBet.Get()) ++betScreens;
        lastBet = engine::MakeRef(bet);
    }
    EXPECT_EQ(betScreens, 1);
    EXPECT_FALSE(Summary());
}

}  // namespace
}  // namespace screens_test
