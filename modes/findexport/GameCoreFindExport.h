#pragma once
// Rules of Find Export: the master stands in the top-left corner, the player in the middle of
// the bottom row and the exit in the top-right corner of every card. A card planned to win gets
// three drawn cells that are never called and a way from the player to the exit, around them,
// whose cells are all called within the plan; a card planned to lose gets 16 to 18 random
// called cells and no planned way.
#include <vector>

#include "core/rules/GameCore.h"
#include "modes/pathfinder/AStarAlgorithm.h"

namespace modes {

class GameCoreFindExport : public core::GameCore {
public:
    int playerPos = 22;
    int masterPos = 0;
    int exportPos = 4;

    void PrepareCellBoard_Mode() override;
    void CalulateCardAndBallInfo() override;
    // Card 0 gets a demo way from the player to the exit; returns its cells' numbers, shuffled.
    std::vector<int> RebuildForTipsData(int ballsLength) override;

    // Three drawn cells of rows 1..4, columns 1..4 become obstacles of the search and banned.
    void SetThreeObsInCol1_3(AStarAlgorithm& aStarAlgorithm, std::vector<int>& banClickPos);

private:
    // The way from the player to the exit on a fresh grid with three drawn obstacles, as card
    // positions (first step to exit); `banClickPos` receives the drawn cells.
    std::vector<int> PlanWay(std::vector<int>& banClickPos);
};

}  // namespace modes
