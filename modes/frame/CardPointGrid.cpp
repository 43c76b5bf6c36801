/*
 * Translates between a mode card's cells and the path finder's grid. Make builds the grid from the
 * cell views, RefrenObstacleData then opens or closes its points from the model cells, and found
 * paths are turned back into card positions or world positions.
 */
#include "modes/frame/CardPointGrid.h"

#include "modes/frame/ModeCard.h"

namespace modes {

std::shared_ptr<AStarGrid> CardPointGrid::Make(const ModeCard& card) {
    return std::make_shared<AStarGrid>(kSide, kSide, [&card](int x, int y) -> engine::GameObject* {
        // Point x is the row and y the column, so point (2, 3) takes the view at 3 + 2 * 5 = 13.
        core::LC_Cell* view = card.CellViewAtPos(y + x * kSide);
        return view ? view->gameObject() : nullptr;
    });
}

void CardPointGrid::RefrenObstacleData(AStarGrid& grid, const ModeCard& card) {
    for (int pos = 0; pos < kSide * kSide; ++pos) {
        AStarPoint* point = PointAt(grid, pos);
        const core::Cell* cell = card.CellAtPos(pos);
        // A position without a model cell is closed too.
        if (point) point->isObstacle = !cell || cell->allPurposeItemId == 0;
    }
}

// The inverse of PosOf: 13 gives point (2, 3).
AStarPoint* CardPointGrid::PointAt(AStarGrid& grid, int pos) { return grid.At(pos / kSide, pos % kSide); }

std::vector<int> CardPointGrid::Positions(const std::vector<AStarPoint*>& path) {
    std::vector<int> positions;
    positions.reserve(path.size());
    for (const AStarPoint* point : path) positions.push_back(PosOf(*point));
    return positions;
}

std::vector<engine::Vector2> CardPointGrid::WorldPositions(const std::vector<AStarPoint*>& path, const ModeCard& card) {
    std::vector<engine::Vector2> positions;
    positions.reserve(path.size());
    for (const AStarPoint* point : path) positions.push_back(card.CellWorldPos(PosOf(*point)));
    return positions;
}

}  // namespace modes
