/*
 * Counts daubs into growths and runs each growth's row clearing as a coroutine, so play goes on
 * while a row waits to vanish. The path is OnCellNumberClickRight, ClearRow, then CheckBingo(true)
 * after the last growth; daubs that come after that growth are ignored.
 */
#include "modes/worldtree/LC_CardWorldTree.h"

#include <string>
#include <vector>

#include "framework/managers/Debuger.h"

namespace modes {

void LC_CardWorldTree::InitFreshWithData(int SkinIndex, int cardIndexIn, core::CellData<core::Cell*> getCellData) {
    ModeCard::InitFreshWithData(SkinIndex, cardIndexIn, std::move(getCellData));
    growId = -1;
    counter = 0;
    worldTreeModeUI = FindView<WorldTreeModeUI>(kViewName);
    if (WorldTreeModeUI* view = worldTreeModeUI.Get()) view->Init();
}

void LC_CardWorldTree::OnCellNumberClickRight(core::LC_Cell*, core::Cell*) {
    if (growId >= kLastGrowth) return;
    if (++counter < kDaubsPerGrowth) return;
    ++growId;
    if (WorldTreeModeUI* view = worldTreeModeUI.Get()) view->ShowGrowTree(growId);
    // Growths 0 to 4 clear rows 4 to 0: the first takes positions 20 to 24, the last 0 to 4.
    const int idRow = kLastGrowth - growId;
    framework::Debuger::Log("counter: " + std::to_string(counter) + " isLcID: " + std::to_string(idRow) +
                            " growId: " + std::to_string(growId));
    StartCoroutine(ClearRow(idRow, growId));
    counter = 0;
}

engine::Coroutine LC_CardWorldTree::ClearRow(int idRow, int growIdBuff) {
    std::vector<engine::Ref<core::LC_Cell>> row;
    for (int pos = idRow * 5; pos < idRow * 5 + 5; ++pos) {
        core::LC_Cell* view = CellViewAtPos(pos);
        core::Cell* cell = CellAtPos(pos);
        // Cells already hidden or barred are left out, so this row neither daubs nor hides them.
        if (!view || !cell || !view->gameObject()->ActiveSelf() || cell->banSelectInMode) continue;
        cell->banSelectInMode = true;
        row.emplace_back(view);
    }
    co_await engine::WaitForSeconds{kAwardDelay};
    // A view may be gone after the wait, so each handle is resolved again.
    for (const engine::Ref<core::LC_Cell>& cell : row)
        if (core::LC_Cell* view = cell.Get()) view->JustGetCellAward();
    co_await engine::WaitForSeconds{kVanishDelay};
    for (const engine::Ref<core::LC_Cell>& cell : row) HideCell(cell.Get());
    // growIdBuff is this row's own growth; growId may have moved on during the waits.
    if (growIdBuff >= kLastGrowth) CheckBingo(true);
}

void LC_CardWorldTree::CheckBingo(bool forceBingo) {
    if (forceBingo) WinCard();
}

}  // namespace modes
