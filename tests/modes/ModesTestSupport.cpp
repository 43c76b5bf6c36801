/*
 * Runs modes on a freshly built engine and gives the tests small checks on the finished cards.
 * SetUp replaces the base fixture's engine, and after that a round starts either through Bench,
 * which builds rules and cards directly, or through PlayRound, which opens the real play screen.
 * Both leave the round in the current GameCore instance, which Rules reads, so the cell, payout
 * and ball helpers work for either. Time passes only when a helper steps the engine. The free
 * functions at the end read a card's cells by position, 0 to 24 row by row, and change nothing.
 */
#include "tests/modes/ModesTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "core/cards/GameGotItem.h"
#include "core/rules/ClassicBingoType.h"
#include "core/rules/GameCoreFactory.h"
#include "core/views/CardPageBuildPos.h"
#include "data/RecordManager.h"
#include "engine/Layout.h"
#include "engine/Time.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/panels/UT_Helper.h"
#include "framework/startup/AppStart.h"
#include "screens/dev/AutoPlayBot.h"
#include "screens/dev/DevRoundStarter.h"
#include "screens/dev/PlayEntry.h"
#include "screens/play/GamePanel.h"
#include "screens/play/GameTopBar.h"
#include "screens/tips/StageTipsBase.h"
#include "tests/support/SuiteLayers.h"

namespace modes_test {

void ModeTest::SetUp() {
    EngineTest::SetUp();
    // The engine made by the base SetUp is destroyed first; a plain assignment of the new one
    // would build it while the old one still existed.
    engine_.reset();
    engine::EngineOptions options = MakeOptions();
    options.frameStep = kFrame;
    // A fixed seed makes the engine's random draws start from the same state in each test.
    options.seed = 20261227u;
    engine_ = std::make_unique<engine::Engine>(options);
    testing_support::RegisterSuiteLayers();
    framework::AppStart::StartManagersNow();
    screens::PlayEntry::BuildUiRoot();
    // Adds the difference to 1000 instead of a fixed sum, so the start balance is the same
    // whatever the record held: with 200 chips it adds 800, with 1500 it takes 500 away.
    data::RecordManager::Instance().AddChips(1000 - data::RecordManager::Instance().m_kCashAsset.Chips, false);
}

void ModeTest::TearDown() {
    // The card references go before the engine that owns the objects they point to.
    cards_.clear();
    engine_.reset();
    EngineTest::TearDown();
}

// Mode and card count are globals that the rules read, so they are set before the rules are made.
// The result is null if the factory has no class for the mode or the card page cannot be loaded;
// the returned pointer does not own the rules.
core::GameCore* ModeTest::Bench(data::GameMode mode, int cards, const std::function<void(core::GameCore&)>& beforeFill) {
    core::GameCore::currentThemeType() = mode;
    core::GameCore::PlayCardNum() = cards;
    std::shared_ptr<core::GameCore> rules = core::GameCoreFactory::CreateForMode(mode);
    if (!rules) return nullptr;
    rules->InitCore();
    rules->PrepareCellBoard_Mode();
    rules->CreatCardCallBallData();
    // The numbers and planned balls exist by now but no card view has read them yet, so changes to
    // the cells made here show up in the fill.
    if (beforeFill) beforeFill(*rules);
    page_ = engine::Layout::Instantiate("Prefabs/CardPageBoard/CardPage_" + data::GameModeName(mode),
                                        framework::UIManager::UIRoot(), false);
    if (!page_) return nullptr;
    cards_ = page_->GetComponent<core::CardPageBuildPos>()->Init();
    for (size_t i = 0; i < cards_.size(); ++i)
        if (core::LC_CardBase* card = cards_[i].Get())
            card->InitFreshWithData(core::GameCore::currentThemeId(), static_cast<int>(i), core::LC_CardBase::LiveCellData());
    Step(2);
    return rules.get();
}

core::Cell* ModeTest::CellAt(int card, int pos) const {
    return Rules() ? Rules()->GetCellData(card, pos % 5, pos / 5) : nullptr;
}

core::LC_Cell* ModeTest::CellViewAt(const core::LC_CardBase& card, int pos) const {
    engine::GameObject* board = card.gameObject()->Find("AddCellBoardTo/CellBoardPostion");
    // The board's children are taken to stand in position order, so the position serves directly
    // as the child index.
    return board ? board->Child(static_cast<size_t>(pos))->GetComponent<core::LC_Cell>() : nullptr;
}

// Writes the cell's data only: no click is run and no view is updated. That is why it belongs
// before the fill.
void ModeTest::PreOpen(int card, int pos, int mark) {
    if (core::Cell* cell = CellAt(card, pos)) {
        cell->allPurposeItemId = mark;
        cell->Lighten = true;
    }
}

void ModeTest::Daub(core::LC_CardBase& card, int pos) {
    if (core::LC_Cell* cell = CellViewAt(card, pos)) cell->OnForceClick();
    // Half a second is five frames of 0.1. They are stepped even if the cell's view was not found.
    StepSeconds(0.5);
}

void ModeTest::CallBall(int ball) {
    if (Rules()) Rules()->onHatchBallEvent.Invoke(ball);
}

void ModeTest::Step(int frames) { engine_->StepFrames(frames); }

// The added half rounds to the nearest frame. Without it 0.3 / 0.1, which comes out just under 3
// in floating point, would be cut to 2 frames; anything under half a frame steps none.
void ModeTest::StepSeconds(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5)); }

// The condition is tried before the first step, so one that already holds costs no frame, and
// before the deadline, so one that comes true in the last frame still counts.
bool ModeTest::StepUntil(const std::function<bool()>& pred, double maxSeconds) {
    const double until = engine::Time::RealtimeSinceStartup() + maxSeconds;
    while (!pred()) {
        if (engine::Time::RealtimeSinceStartup() > until) return false;
        Step();
    }
    return true;
}

bool ModeTest::PlayRound(int stage, int cards) {
    // Auto-daub is switched on before the round starts, so called numbers are daubed without any
    // tap from the test.
    data::RecordManager::Instance().m_kCashAsset.autoclickcell = true;
    if (!screens::DevRoundStarter::StartRound({stage, cards, {}})) return false;
    Step(2);
    return screens::GamePanel::instance.Get() != nullptr;
}

// Also stops with true when the panel or its top bar is gone, since no summary could follow then.
// A true result alone does not prove that the summary was shown.
bool ModeTest::PlayToSummary(double maxSeconds) {
    return StepUntil([] {
        screens::GamePanel* panel = screens::GamePanel::instance.Get();
        return !panel || !panel->gameTopBar || panel->gameTopBar->currentState == screens::GameTopBar::FSM_State::GameSummary;
    }, maxSeconds);
}

bool ModeTest::PlayRoundToSummary(int stage, int cards, double maxSeconds) {
    if (!PlayRound(stage, cards)) {
        ADD_FAILURE() << "the play screen of stage " << stage << " did not open";
        return false;
    }
    if (!PlayToSummary(maxSeconds)) {
        ADD_FAILURE() << "the round of stage " << stage << " did not reach its summary";
        return false;
    }
    return true;
}

core::LC_CardBase* ModeTest::PlayCard(int index) const {
    screens::GamePanel* panel = screens::GamePanel::instance.Get();
    return panel ? panel->GetLC_Card(index) : nullptr;
}

// The items' chips and the bingos' chips end up in the same total, so the bingo share is taken as
// a difference: 40 before and 140 after gives 100. Although const, this runs the round's summary
// and so changes what the round has won.
int64_t ModeTest::SummaryBingoPay() const {
    core::GameCore* rules = Rules();
    if (!rules || !rules->gameGotItem) return 0;
    const int64_t fromItems = rules->gameGotItem->GotChips;
    rules->SummaryTheRound();
    return rules->gameGotItem->GotChips - fromItems;
}

// The award is looked up for each card by its own bingo count and then added up, not looked up
// once for the total count.
int64_t ModeTest::BingoAward(int cards) const {
    int64_t award = 0;
    if (core::GameCore* rules = Rules())
        for (int k = 0; k < cards; ++k)
            award += framework::UT_Helper::GetBingoAwardChips(rules->GetBingoCount(k), core::GameCore::BetPerCard());
    return award;
}

screens::StageTipsBase* ModeTest::OpenTipsDemo(data::GameMode mode) {
    core::GameCore::currentThemeType() = mode;
    screens::StageTipsBase::OpenTips({});
    Step(2);
    // OpenTips has to run first: the asset it leaves here is the key by which the panel is found.
    if (!screens::StageTipsBase::currentGameAsset()) return nullptr;
    engine::GameObject* panel = framework::UIManager::Instance()->Find(*screens::StageTipsBase::currentGameAsset());
    auto* tips = panel ? panel->GetComponent<screens::StageTipsBase>() : nullptr;
    if (!tips || !tips->gameCore) return nullptr;
    return StepUntil([&] { return tips->DemoCard() != nullptr; }, 3) ? tips : nullptr;
}

std::vector<int> ModeTest::RunTipsDemoCycle(data::GameMode mode, double winSeconds, const TipsWinCheck& atWin) {
    screens::StageTipsBase* tips = OpenTipsDemo(mode);
    if (!tips) {
        ADD_FAILURE() << "the tips demo did not open or placed no card";
        return {};
    }
    // Kept to recognise the first card. After the restart below it is only compared with the new
    // card and no longer dereferenced.
    core::LC_CardBase* demo = tips->DemoCard();
    if (!StepUntil([&] { return tips->gameCore->IsHitBingoCardLimit(0); }, winSeconds)) {
        ADD_FAILURE() << "the demo card did not win";
        return {};
    }
    EXPECT_EQ(tips->gameCore->GetBingoCount(0), 1);
    if (atWin) atWin(*tips, *demo);
    // Copied before waiting for the next card, because the demo starting over may change the
    // panel's list.
    const std::vector<int> balls = tips->currentCallBallList;
    EXPECT_TRUE(StepUntil([&] { return tips->DemoCard() && tips->DemoCard() != demo; }, 15)) << "the demo starts over";
    return balls;
}

void ModeTest::ExpectBingoPayout(int cards) const {
    ASSERT_TRUE(Rules() && Rules()->gameGotItem) << "the round keeps what it won";
    // The expected sum is worked out from the bingo counts before SummaryBingoPay runs the
    // summary, so the summary cannot influence it.
    const int64_t expected = BingoAward(cards);
    EXPECT_EQ(SummaryBingoPay(), expected);
}

std::vector<int> OpenPositions(core::GameCore& rules, int card) {
    std::vector<int> open;
    for (int pos = 0; pos < 25; ++pos)
        if (const core::Cell* cell = rules.GetCellData(card, pos % 5, pos / 5); cell && cell->allPurposeItemId != 0)
            open.push_back(pos);
    return open;
}

// Breadth-first search over the 5 x 5 card. The start is not tested with `open`, and the target
// may be entered even when `open` is false for it; only the cells between must be open. Equal ends
// give true at once.
bool Connected(int from, int to, const std::function<bool(int pos)>& open) {
    std::vector<bool> seen(25, false);
    std::deque<int> queue{from};
    seen[static_cast<size_t>(from)] = true;
    while (!queue.empty()) {
        const int p = queue.front();
        queue.pop_front();
        if (p == to) return true;
        const int r = p / 5, c = p % 5;
        const int next[4][2] = {{r - 1, c}, {r + 1, c}, {r, c - 1}, {r, c + 1}};
        for (const auto& [nr, nc] : next) {
            // Row and column are checked apart because neighbouring numbers need not be
            // neighbouring cells: 4 ends the first row and 5 begins the second.
            if (nr < 0 || nr > 4 || nc < 0 || nc > 4) continue;
            const int q = nc + nr * 5;
            if (seen[static_cast<size_t>(q)] || (q != to && !open(q))) continue;
            // Marked when queued and not when taken out, so a cell reachable from two sides enters
            // the queue once.
            seen[static_cast<size_t>(q)] = true;
            queue.push_back(q);
        }
    }
    return false;
}

std::vector<int> PlannedPositions(core::GameCore& rules, int card) {
    std::vector<int> planned;
    for (int pos = 0; pos < 25; ++pos) {
        const core::Cell* cell = rules.GetCellData(card, pos % 5, pos / 5);
        // The planned balls are numbers, so a cell is matched by its CellId while its position is
        // what gets returned.
        if (cell && std::find(rules.planCallBallList.begin(), rules.planCallBallList.end(), cell->CellId) !=
                        rules.planCallBallList.end())
            planned.push_back(pos);
    }
    return planned;
}

int PlannedPatterns(core::GameCore& rules, int card) {
    std::vector<int> positions = PlannedPositions(rules, card);
    // Cells daubed at build need no ball, so they join the planned ones: four planned cells of a
    // row and a fifth already daubed make a complete pattern.
    for (int pos = 0; pos < 25; ++pos)
        if (const core::Cell* cell = rules.GetCellData(card, pos % 5, pos / 5); cell && cell->Lighten) positions.push_back(pos);
    return core::ClassicBingoType::CheckForBingoCount(positions);
}

// Unlike PlannedPatterns it looks at daubed cells alone, so after a round it tells what was really
// completed, whatever the plan was.
int DaubedPatterns(core::GameCore& rules, int card) {
    std::vector<int> positions;
    for (int pos = 0; pos < 25; ++pos)
        if (const core::Cell* cell = rules.GetCellData(card, pos % 5, pos / 5); cell && cell->Lighten) positions.push_back(pos);
    return core::ClassicBingoType::CheckForBingoCount(positions);
}

}  // namespace modes_test
