/*
 * Decides what each ball event and each daub does to the card. HatchBall has the view hide the
 * mole, and the view's callback leads to AfterMoleHidden, which picks the next cell. A daub hides
 * its cell; on the hammer's cell it also starts the strike, whose callback forces the win.
 * findHoleBanNewCell links the two paths: the daub sets it and HatchBall then starts no more
 * moves.
 */
#include "modes/whacamole/LC_CardWhacaMole.h"

#include <vector>

#include "core/cards/BoardNumbers.h"
#include "engine/Random.h"

namespace modes {

void LC_CardWhacaMole::InitFreshWithData(int SkinIndex, int cardIndexIn, core::CellData<core::Cell*> getCellData) {
    ModeCard::InitFreshWithData(SkinIndex, cardIndexIn, std::move(getCellData));
    gameCoreWhaca = TakeRules<GameCoreWhacaMole>();
    ListenToBalls();
    ballId = 0;
    findHoleBanNewCell = false;
    molePos = -1;
    whacaMoleModeUI = FindView<WhacaMoleModeUI>(kViewName);
    if (WhacaMoleModeUI* view = whacaMoleModeUI.Get()) view->Init();
}

// Relies on the view found in InitFreshWithData; without one the centre cell is simply hidden.
void LC_CardWhacaMole::FirstFrameStep() { WhacCell(core::kCentreCell); }

// --- The mole ---

void LC_CardWhacaMole::HatchBall(int) {
    ++ballId;
    // The count is raised before this test and keeps running while the card is blocked, so moves
    // fall on events 2, 4, 6 and so on, whatever was skipped.
    if (ballId % kEventsPerMove != 0 || Covered() || findHoleBanNewCell) return;
    DoWhacaMole();
}

void LC_CardWhacaMole::DoWhacaMole() {
    WhacaMoleModeUI* view = whacaMoleModeUI.Get();
    if (!view) return;
    // The callback runs only after the duck animation, when the card may be gone, so it goes
    // through a checked reference.
    engine::Ref<LC_CardWhacaMole> self = this;
    view->HidleMole([self] {
        if (LC_CardWhacaMole* card = self.Get()) card->AfterMoleHidden();
    });
}

void LC_CardWhacaMole::AfterMoleHidden() {
    const int hammer = gameCoreWhaca.lock() ? gameCoreWhaca.lock()->HammerPos(cardIndex) : GameCoreWhacaMole::kNoHammer;
    std::vector<int> free;
    for (int pos = 0; pos < 25; ++pos) {
        const core::LC_Cell* view = CellViewAtPos(pos);
        const core::Cell* cell = CellAtPos(pos);
        if (pos != hammer && view && view->gameObject()->ActiveSelf() && cell && !cell->banSelectInMode) free.push_back(pos);
    }
    if (!free.empty()) {
        WhacCell(free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))]);
        return;
    }
    if (HammerPending()) {
        // Covering the card would lock its hammer away: the mole comes up in its hole again.
        if (WhacaMoleModeUI* view = whacaMoleModeUI.Get()) view->PopUpAgain({});
        return;
    }
    SetLockBingoLimit(true);
}

void LC_CardWhacaMole::WhacCell(int pos) {
    core::LC_Cell* view = CellViewAtPos(pos);
    if (!view) return;
    // The mark is set before the view starts, because the cell stays visible until its number has
    // risen; AfterMoleHidden would otherwise still count it as free.
    if (core::Cell* cell = CellAtPos(pos)) cell->banSelectInMode = true;
    molePos = pos;
    if (WhacaMoleModeUI* ui = whacaMoleModeUI.Get()) ui->WhacLC_Cell(view, {});
    else HideCell(view);
}

bool LC_CardWhacaMole::Covered() const { return _lockBingoLimit && _lockBingoLimit->gameObject()->ActiveSelf(); }

bool LC_CardWhacaMole::HammerPending() const {
    auto rules = gameCoreWhaca.lock();
    return rules && rules->HammerPos(cardIndex) != GameCoreWhacaMole::kNoHammer && !findHoleBanNewCell &&
           !rules->IsHitBingoCardLimit(cardIndex);
}

// --- Daubs and the end ---

void LC_CardWhacaMole::OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell*) {
    if (!lC_Cell) return;
    HideCell(lC_Cell);
    auto rules = gameCoreWhaca.lock();
    // Same numbering as the rules use: column 3 of row 1 is position 8.
    if (!rules || lC_Cell->m_col + lC_Cell->m_row * 5 != rules->HammerPos(cardIndex)) return;
    // Set before the strike begins. A duck already under way still ends in a pop-up, and the view
    // holds the strike back until then.
    findHoleBanNewCell = true;
    engine::Ref<LC_CardWhacaMole> self = this;
    auto checkBingoAnim = [self] {
        if (LC_CardWhacaMole* card = self.Get()) card->CheckBingo(true);
    };
    if (WhacaMoleModeUI* view = whacaMoleModeUI.Get()) view->GetHammer(lC_Cell, checkBingoAnim);
    else checkBingoAnim();
}

void LC_CardWhacaMole::CheckBingo(bool forceBingo) {
    if (forceBingo) WinCard();
}

}  // namespace modes
