/*
 * Turns the stream of ball events into a run and the run into a win. Each event goes through
 * HatchBallEvent, which extends or restarts the run and redraws it in the view. Completing the run
 * wins nothing by itself: the next daub finds it complete and calls CheckBingo, which plays the
 * leap and then the banner.
 */
#include "modes/niagarafall/LC_CardNiagaraFall.h"

#include <algorithm>

#include "framework/scheduling/SchudleManger.h"

namespace modes {

void LC_CardNiagaraFall::InitFreshWithData(int SkinIndex, int cardIndexIn, core::CellData<core::Cell*> getCellData) {
    ModeCard::InitFreshWithData(SkinIndex, cardIndexIn, std::move(getCellData));
    gameCoreNiagaraFall = TakeRules<GameCoreNiagaraFall>();
    // Both lists are emptied before listening starts, so no entry from an earlier set-up can count
    // towards a run.
    hatchedBall.clear();
    cellClickOrder.clear();
    ListenToBalls();
    niagaraFallModeUI = FindView<NiagaraFallModeUI>(kViewName);
    if (NiagaraFallModeUI* view = niagaraFallModeUI.Get()) view->Init();
    SetCellBoardBackgrond(true);
}

bool LC_CardNiagaraFall::IsOnCard(int number) const {
    for (int pos = 0; pos < 25; ++pos)
        if (const core::Cell* cell = CellAtPos(pos); cell && cell->CellId == number) return true;
    return false;
}

void LC_CardNiagaraFall::HatchBallEvent(int number) {
    // Recorded before the run is checked, because CheckBallList expects to find the new number in
    // the call order.
    hatchedBall.push_back(number);
    // A complete run is frozen: without this return, a later number off the card would wipe it
    // before the player daubs.
    if (RunComplete()) return;
    if (number > 0 && IsOnCard(number)) CheckBallList(number);
    else cellClickOrder = {number};
    if (NiagaraFallModeUI* view = niagaraFallModeUI.Get()) view->ShowBallInfo(cellClickOrder);
}

void LC_CardNiagaraFall::CheckBallList(int newBallNumber) {
    cellClickOrder.push_back(newBallNumber);
    if (cellClickOrder.size() < 2) return;
    const auto first = std::find(hatchedBall.begin(), hatchedBall.end(), cellClickOrder.front());
    if (first == hatchedBall.end()) return;
    // Position of the run's first number in the call order. With calls 8, 15, 22 and a run of 15,
    // 22, p is 1 and both entries match, so the run stands.
    const size_t p = static_cast<size_t>(first - hatchedBall.begin());
    for (size_t i = 0; i < cellClickOrder.size(); ++i) {
        if (p + i >= hatchedBall.size() || cellClickOrder[i] != hatchedBall[p + i]) {
            // The mismatch drops the older entries, but the new number is on the card and starts
            // the next run.
            cellClickOrder = {newBallNumber};
            return;
        }
    }
}

// The daubed cell need not belong to the run; it only has to come after the run is complete.
void LC_CardNiagaraFall::OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell*) {
    HideCell(lC_Cell);
    if (RunComplete()) CheckBingo(true);
}

void LC_CardNiagaraFall::CheckBingo(bool forceBingo) {
    core::GameCore* rules = core::GameCore::Instance.get();
    // An unforced call does nothing, and a card already at its bingo limit cannot win again.
    if (!rules || !forceBingo || rules->IsHitBingoCardLimit(cardIndex)) return;
    // The lock is set before the leap, not in the delayed callback, so it already holds while the
    // fish is in the air.
    if (rules->CheckHitBingoLimit(cardIndex, true, true)) SetLockBingoLimit(true);
    NiagaraFallModeUI* view = niagaraFallModeUI.Get();
    const float leap = view ? view->ShowFishLeap() : 0.0f;
    // The callback runs after the leap, when the card may be gone, so it holds a Ref and checks it
    // instead of using this.
    engine::Ref<LC_CardNiagaraFall> self = this;
    // The fish has landed when the banner comes: it leaves the card, which stays locked.
    auto showBanner = [self] {
        LC_CardNiagaraFall* card = self.Get();
        if (!card) return;
        if (NiagaraFallModeUI* fish = card->niagaraFallModeUI.Get()) fish->HideFishLeap();
        card->PlayBingoAnim(1, core::BingoAnim::BingoAnimPlayMode::justStop);
    };
    if (auto* scheduler = framework::SchudleManger::Instance()) scheduler->Schudle(this, showBanner, leap);
    else showBanner();
}

}  // namespace modes
