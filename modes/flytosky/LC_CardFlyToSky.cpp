/*
 * Turns daubs on a Fly To Sky card into arrows and, at the first full column, into a win. The view
 * counts the daubed cells per column; the card only compares that count with five.
 */
#include "modes/flytosky/LC_CardFlyToSky.h"

namespace modes {

void LC_CardFlyToSky::InitFreshWithData(int SkinIndex, int cardIndexIn, core::CellData<core::Cell*> getCellData) {
    ModeCard::InitFreshWithData(SkinIndex, cardIndexIn, std::move(getCellData));
    coreFlyToSky = TakeRules<GameCoreFlyToSky>();
    fillAim = false;
    flyToSkyModeUI = FindView<FlyToSkyModeUI>(kViewName);
    if (FlyToSkyModeUI* view = flyToSkyModeUI.Get()) view->Init();
}

void LC_CardFlyToSky::OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell*) {
    HideCell(lC_Cell);
    FlyToSkyModeUI* view = flyToSkyModeUI.Get();
    if (fillAim || !view || !lC_Cell) return;
    if (view->ShowCellArrow(lC_Cell) < kColumnCells) return;
    // Set before the flight starts, so a daub made while it runs cannot start a second one.
    fillAim = true;
    engine::Ref<LC_CardFlyToSky> self = this;
    view->ShowMergeAfterBingo([self](bool forceBingo) {
        // The flight ends later, so the card is looked up again before it is used.
        if (LC_CardFlyToSky* card = self.Get()) card->CheckBingo(forceBingo);
    });
}

void LC_CardFlyToSky::CheckBingo(bool forceBingo) {
    if (forceBingo) WinCard();
}

}  // namespace modes
