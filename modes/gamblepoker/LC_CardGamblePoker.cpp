/*
 * Plays one Gamble Poker card from the daub to the win. InitFreshWithData finds the rules and the
 * view and copies the card's plan; a daub then hides its cell and, on a poker position not yet
 * used, takes a slot and sends a playing card there. The win is decided in that card's landing
 * callback, not at the daub.
 */
#include "modes/gamblepoker/LC_CardGamblePoker.h"

#include <algorithm>

#include "framework/helpers/ArrayHelper.h"
#include "framework/managers/Debuger.h"
#include "framework/panels/UT_Helper.h"

namespace modes {

namespace {
const engine::Color kMissingCellRed{1.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

void LC_CardGamblePoker::InitFreshWithData(int SkinIndex, int cardIndexIn, core::CellData<core::Cell*> getCellData) {
    ModeCard::InitFreshWithData(SkinIndex, cardIndexIn, std::move(getCellData));
    gameCoreGamble = TakeRules<GameCoreGamblePoker>();
    currentPokerPool.fill(PokerType::None);
    gamblePokerModeUI = FindView<GamblePokerModeUI>(kViewName);
    // Has to come before InitData, whose StartShow paints the target images that Init collects.
    if (GamblePokerModeUI* view = gamblePokerModeUI.Get()) view->Init();
    InitData();
}

void LC_CardGamblePoker::SetCellBoardBackgrond(bool) { ModeCard::SetCellBoardBackgrond(true); }

void LC_CardGamblePoker::InitData() {
    auto rules = gameCoreGamble.lock();
    if (!rules) return;
    pokerTopItem = rules->TopItemOf(cardIndex);
    pokerItems = rules->PokerItemsOf(cardIndex);
    pokerIndex.clear();
    for (const GameCoreGamblePoker::PokerItem& item : pokerItems) pokerIndex.push_back(item.cellPos);
    framework::Debuger::Log("Count:" + std::to_string(pokerItems.size()) + " " +
                                framework::ArrayHelper::ListValueToString(pokerIndex, [](int p) { return std::to_string(p); }),
                            kMissingCellRed);
    if (GamblePokerModeUI* view = gamblePokerModeUI.Get()) view->StartShow(pokerTopItem.pokerTypeList, pokerTopItem.pokerTotalValue);
}

void LC_CardGamblePoker::OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell*) {
    const core::GameCore* rules = core::GameCore::Instance().get();
    // Checked before anything changes: a card at its bingo limit keeps the cell visible and plays
    // no further cards.
    if (!lC_Cell || !rules || rules->IsHitBingoCardLimit(cardIndex)) return;
    HideCell(lC_Cell);
    // The cell's place among its siblings is taken as its board position, so the cell objects must
    // stay in the plan's order.
    const int position = lC_Cell->gameObject()->SiblingIndex();
    auto at = std::find(pokerIndex.begin(), pokerIndex.end(), position);
    if (at == pokerIndex.end()) return;
    // Removing the position makes a second daub of the same cell stop at the search above instead
    // of filling another slot.
    pokerIndex.erase(at);
    auto item = std::find_if(pokerItems.begin(), pokerItems.end(),
                             [position](const GameCoreGamblePoker::PokerItem& p) { return p.cellPos == position; });
    if (item == pokerItems.end()) {
        framework::Debuger::Log("寻找错误: " + std::to_string(position), kMissingCellRed);
        return;
    }
    OrderShowEffect(lC_Cell, *item);
}

// The slot is taken and the sum computed before the flight starts. A second daub during the flight
// therefore gets the next slot, and each landing shows the sum as of its own daub: with 9 and 4 in
// the slots, a J lands showing 24.
void LC_CardGamblePoker::OrderShowEffect(core::LC_Cell* lC_Cell, const GameCoreGamblePoker::PokerItem& pokerItem) {
    auto free = std::find(currentPokerPool.begin(), currentPokerPool.end(), PokerType::None);
    if (free == currentPokerPool.end()) return;
    *free = pokerItem.pokerType;
    const int id = static_cast<int>(free - currentPokerPool.begin());
    const int total = GameCoreGamblePoker::CaluatePokerValue({currentPokerPool.begin(), currentPokerPool.end()});
    GamblePokerModeUI* view = gamblePokerModeUI.Get();
    if (!view) return;
    engine::Ref<LC_CardGamblePoker> self = this;
    view->ShowGetPoker(lC_Cell, id, pokerItem.pokerType, [self, total] {
        LC_CardGamblePoker* card = self.Get();
        if (!card) return;
        if (GamblePokerModeUI* ui = card->gamblePokerModeUI.Get()) ui->ShowBottomValue(total);
        // This runs after the flight, so the player sees the deciding card in its slot before the
        // win.
        if (total >= card->pokerTopItem.pokerTotalValue) card->CheckBingo(true);
    });
}

void LC_CardGamblePoker::CheckBingo(bool forceBingo) {
    if (forceBingo) WinCard();
}

}  // namespace modes
