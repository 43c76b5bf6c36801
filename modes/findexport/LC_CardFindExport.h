#pragma once
// The Find Export card. Daubed cells become open ground; after each daub the card looks for a
// way from the player to the exit (the card wins: arrows show the way, then the BINGO banner)
// and, failing that, for a way of the master to the exit or to the player (the card is lost:
// arrows show the master's way, then the lost cover). The card is locked the moment its fate
// is found; daubs that land after that change nothing but the ground.
#include <memory>

#include "modes/findexport/FindExportModeUI.h"
#include "modes/findexport/GameCoreFindExport.h"
#include "modes/frame/ModeCard.h"
#include "modes/pathfinder/AStarAlgorithm.h"

namespace modes {

class LC_CardFindExport : public ModeCard {
public:
    static inline const std::string kViewName = "FindExportModeUI";
    static constexpr int kMasterMark = 1;
    static constexpr int kPlayerMark = 2;
    static constexpr int kOpenMark = 3;  // the exit and every daubed cell

    std::weak_ptr<GameCoreFindExport> gameCoreFindExport;
    engine::Ref<FindExportModeUI> findExportModeUI;
    AStarAlgorithm masterAStar;
    AStarAlgorithm playerAStar;
    std::shared_ptr<AStarGrid> commonPointGrid;
    bool willBingo = false;
    bool willLost = false;
    AStarPoint* playerAStarPoint = nullptr;  // points of commonPointGrid
    AStarPoint* masterAStarPoint = nullptr;
    AStarPoint* exportAStarPoint = nullptr;

    void InitFreshWithData(int SkinIndex, int cardIndex, core::CellData<core::Cell*> getCellData) override;
    void OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell* cellMatch) override;
    // Plays the BINGO banner (once); locks the card first when a forced bingo finds it playing.
    void CheckBingo(bool forceBingo) override;

private:
    void CreatCradInfo();
    void RefrenObstacleData();
    void CaluateMove();
    void ShowWayOut(const std::vector<AStarPoint*>& way);
    void ShowMasterWay(const std::vector<AStarPoint*>& way);

    bool bannerShown_ = false;
};

}  // namespace modes
