/*
 * Turns a bingo card into a race between two path searches over one shared grid. Set-up marks the
 * three special cells and keeps their grid points; a right daub then marks its cell, refreshes the
 * obstacles and searches again, in that order. A way that is found sets willBingo or willLost and
 * locks the card before the arrows start. The arrows' callback then brings on the banner or the
 * lost cover, so the outcome is fixed well before it is shown.
 */
#include "modes/findexport/LC_CardFindExport.h"

#include "framework/scheduling/SchudleManger.h"
#include "modes/frame/CardPointGrid.h"

namespace modes {

void LC_CardFindExport::InitFreshWithData(int SkinIndex, int cardIndexIn, core::CellData<core::Cell*> getCellData) {
    ModeCard::InitFreshWithData(SkinIndex, cardIndexIn, std::move(getCellData));
    gameCoreFindExport = TakeRules<GameCoreFindExport>();
    willBingo = willLost = bannerShown_ = false;
    findExportModeUI = FindView<FindExportModeUI>(kViewName);
    FindExportModeUI* view = findExportModeUI.Get();
    // Without the view or the rules no grid is built here, and CaluateMove does nothing while
    // there is no grid.
    if (!view || gameCoreFindExport.expired()) return;
    view->Init();
    CreatCradInfo();
    RefrenObstacleData();
}

void LC_CardFindExport::CreatCradInfo() {
    // The lock is not tested because InitFreshWithData gets here only after finding the rules
    // alive.
    auto rules = gameCoreFindExport.lock();
    const int marks[][2] = {{rules->masterPos, kMasterMark}, {rules->playerPos, kPlayerMark}, {rules->exportPos, kOpenMark}};
    for (const auto& [pos, mark] : marks) {
        if (core::Cell* cell = CellAtPos(pos)) cell->allPurposeItemId = mark;
        HideCell(CellViewAtPos(pos));
    }
    commonPointGrid = CardPointGrid::Make(*this);
    // Both searches share one grid, so a single obstacle refresh serves them both. The raw points
    // taken below belong to that grid and must be taken again whenever it is remade.
    masterAStar.pointGrid = commonPointGrid;
    playerAStar.pointGrid = commonPointGrid;
    playerAStarPoint = CardPointGrid::PointAt(*commonPointGrid, rules->playerPos);
    masterAStarPoint = CardPointGrid::PointAt(*commonPointGrid, rules->masterPos);
    exportAStarPoint = CardPointGrid::PointAt(*commonPointGrid, rules->exportPos);
}

void LC_CardFindExport::RefrenObstacleData() {
    if (commonPointGrid) CardPointGrid::RefrenObstacleData(*commonPointGrid, *this);
}

void LC_CardFindExport::OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell* cellMatch) {
    HideCell(lC_Cell);
    // The mark comes before the refresh and the refresh before the search; otherwise this daub
    // would not count until the next one.
    if (cellMatch) cellMatch->allPurposeItemId = kOpenMark;
    RefrenObstacleData();
    if (FindExportModeUI* view = findExportModeUI.Get(); view && lC_Cell)
        view->CreatCellImage(lC_Cell->transform().Position());
    CaluateMove();
}

void LC_CardFindExport::CaluateMove() {
    core::GameCore* rules = core::GameCore::Instance().get();
    // A finished card (also one won by force) keeps its fate.
    if (willBingo || willLost || !commonPointGrid || !rules || rules->IsHitBingoCardLimit(cardIndex)) return;
    // The player is searched first, so a daub that opens a way for both sides wins the card.
    const std::vector<AStarPoint*>& way = playerAStar.FindPath(playerAStarPoint, exportAStarPoint);
    if (!way.empty()) {
        ShowWayOut(way);
        return;
    }
    // The master tries for the exit first; the pointer moves on to the search for the player only
    // when that way is empty.
    const std::vector<AStarPoint*>* master = &masterAStar.FindPath(masterAStarPoint, exportAStarPoint);
    if (master->empty()) master = &masterAStar.FindPath(masterAStarPoint, playerAStarPoint);
    if (!master->empty()) ShowMasterWay(*master);
}

void LC_CardFindExport::ShowWayOut(const std::vector<AStarPoint*>& way) {
    willBingo = true;
    const std::vector<engine::Vector2> positions = CardPointGrid::WorldPositions(way, *this);
    core::GameCore::Instance()->CheckHitBingoLimit(cardIndex, true, true);
    SetLockBingoLimit(true);
    engine::Ref<LC_CardFindExport> self = this;
    if (FindExportModeUI* view = findExportModeUI.Get())
        view->ShowArrow(positions, [self] {
            if (LC_CardFindExport* card = self.Get()) card->CheckBingo(true);
        });
}

void LC_CardFindExport::ShowMasterWay(const std::vector<AStarPoint*>& way) {
    willLost = true;
    const std::vector<engine::Vector2> positions = CardPointGrid::WorldPositions(way, *this);
    core::GameCore::Instance()->CheckHitBingoLimit(cardIndex, true, false);
    SetLockBingoLimit(true);
    engine::Ref<LC_CardFindExport> self = this;
    FindExportModeUI* view = findExportModeUI.Get();
    if (!view) return;
    view->ShowArrow(positions, [self] {
        LC_CardFindExport* card = self.Get();
        if (!card) return;
        if (FindExportModeUI* shownView = card->findExportModeUI.Get()) shownView->ShowLost();
        // The index is copied so that the delayed task needs nothing from the card itself.
        const int index = card->cardIndex;
        if (auto* scheduler = framework::SchudleManger::Instance())
            scheduler->Schudle(card, [index] {
                if (core::GameCore::Instance()) core::GameCore::Instance()->UpdateShortEndWithBingoOver(index);
            }, kLossFinishDelay);
    });
}

void LC_CardFindExport::CheckBingo(bool forceBingo) {
    // ShowWayOut also ends here through its callback. If a forced bingo shows the banner while the
    // arrows still run, bannerShown_ turns that later call into a no-op.
    if (!forceBingo || bannerShown_ || willLost) return;
    core::GameCore* rules = core::GameCore::Instance().get();
    if (!rules) return;
    if (!rules->IsHitBingoCardLimit(cardIndex)) {
        rules->CheckHitBingoLimit(cardIndex, true, true);
        SetLockBingoLimit(true);
    }
    bannerShown_ = true;
    PlayBingoAnim(1, core::BingoAnim::BingoAnimPlayMode::justStop);
}

}  // namespace modes
