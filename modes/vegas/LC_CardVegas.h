#pragma once
// The Vegas card. Every daubed cell becomes green ground except a stone cell, which shows a
// stone and stays closed; the centre daubed at the card's build counts as daubed. After a daub
// the player walks over green ground to the hotel when it can reach it (the card wins when it
// gets there), else to the cell just daubed when it can reach that. A Vegas card is never lost.
#include <memory>
#include <vector>

#include "modes/frame/ModeCard.h"
#include "modes/pathfinder/AStarAlgorithm.h"
#include "modes/vegas/GameCoreVegas.h"
#include "modes/vegas/VegasModeUI.h"

namespace modes {

class LC_CardVegas : public ModeCard {
public:
    static inline const std::string kViewName = "VegasModeUI";
    static constexpr int kPlayerMark = 1;
    static constexpr int kHotelMark = 2;
    static constexpr int kGreenMark = 3;

    engine::Ref<VegasModeUI> vegasModeUI;
    std::weak_ptr<GameCoreVegas> gameCoreVegas;
    AStarAlgorithm aStarAlgorithm;
    AStarPoint* playerDyAStarPoint = nullptr;  // points of aStarAlgorithm's grid
    AStarPoint* hotelAStarPoint = nullptr;
    std::vector<int> stoneCellId;
    bool inMove = false;
    bool willBingo = false;

    void InitFreshWithData(int SkinIndex, int cardIndex, core::CellData<core::Cell*> getCellData) override;
    void OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell* cellMatch) override;
    // Wins the card (once), forced or not.
    void CheckBingo(bool forceBingo) override;

private:
    void CreatData();
    void OpenCentreDaubedAtBuild();
    void RefrenObstacleData();
    void CaluateMove(const core::LC_Cell* daubed);
    bool IsStone(const core::Cell& cell) const;
    void OnWalkEnded(int goalPos);
};

}  // namespace modes
