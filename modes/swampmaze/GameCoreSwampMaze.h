#pragma once
// Rules of Swamp Maze: three of the four corners of every card hold the chaser, the boat and the
// goal, drawn per card. A card planned to win gets three drawn cells that are never called and a
// way of the boat to the goal around them whose cells are all called within the plan; every card
// gets 15 planned cells in all.
#include <map>
#include <vector>

#include "core/rules/GameCore.h"
#include "modes/pathfinder/AStarAlgorithm.h"

namespace modes {

class GameCoreSwampMaze : public core::GameCore {
public:
    // Card index -> [chaser start, boat start, goal] (card positions).
    std::map<int, std::vector<int>> dictOfCellPosOrder;

    void PrepareCellBoard_Mode() override;
    void CalulateCardAndBallInfo() override;
    void RebuildCardData() override {}
    // The boat's way on card 0 (no obstacles) and one diagonal cell: their numbers, shuffled.
    std::vector<int> RebuildForTipsData(int ballsLength) override;

    void SetThreeObsInCol1_3(AStarAlgorithm& aStarAlgorithm, std::vector<int>& banClickPos);

    // The card's [chaser, boat, goal], or an empty list outside the round.
    const std::vector<int>& PosOrderOf(int cardIndex) const;

private:
    void DrawCorners(int cardCount);
    // The boat's way to the goal as card positions, on a fresh grid (with three drawn obstacles
    // when banClickPos is given).
    std::vector<int> BoatWay(int cardIndex, std::vector<int>* banClickPos);
};

}  // namespace modes
