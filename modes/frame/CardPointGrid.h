#pragma once
// The path finder's grid over a mode card: point (x, y) stands for the cell at row x, column y
// (card position y + x x 5) and carries that cell's view. Also turns found paths into card
// positions and into the world positions of their cell views, and the card's mode marks into
// obstacles (a cell whose mark is 0 is closed).
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "modes/pathfinder/AStarGrid.h"

namespace modes {

class ModeCard;

class CardPointGrid {
public:
    static constexpr int kSide = 5;

    // A new 5 x 5 grid whose points carry the card's cell views.
    static std::shared_ptr<AStarGrid> Make(const ModeCard& card);
    // Every point is an obstacle exactly when its cell's allPurposeItemId is 0.
    static void RefrenObstacleData(AStarGrid& grid, const ModeCard& card);
    // The point of a card position.
    static AStarPoint* PointAt(AStarGrid& grid, int pos);
    static int PosOf(const AStarPoint& point) { return point.posY + point.posX * kSide; }
    // A path (first step to goal) as card positions, and as world positions of its cell views.
    static std::vector<int> Positions(const std::vector<AStarPoint*>& path);
    static std::vector<engine::Vector2> WorldPositions(const std::vector<AStarPoint*>& path, const ModeCard& card);
};

}  // namespace modes
