/*
 * Wraps AStarSearch for a searcher that keeps its grid in pointGrid. Given points are first mapped
 * to that grid's own points by place, and the result replaces the contents of pathPosStack, so a
 * caller must copy a path it wants to keep past the next search.
 */
#include "modes/pathfinder/AStarAlgorithm.h"

#include "modes/pathfinder/AStarSearch.h"

namespace modes {

void AStarAlgorithm::CreatDefault() { pointGrid = std::make_shared<AStarGrid>(XLength, YLength); }

void AStarAlgorithm::SetObstacle(int x, int y) {
    if (AStarPoint* point = pointGrid ? pointGrid->At(x, y) : nullptr) point->isObstacle = true;
}

const std::vector<AStarPoint*>& AStarAlgorithm::FindPath(const AStarPoint* startPoint, const AStarPoint* endPoint) {
    pathPosStack.clear();
    if (!pointGrid || !startPoint || !endPoint) return pathPosStack;
    AStarPoint* start = pointGrid->AtPlaceOf(*startPoint);
    AStarPoint* goal = pointGrid->AtPlaceOf(*endPoint);
    if (start && goal) AStarSearch::FindPath(*pointGrid, *start, *goal, pathPosStack);
    return pathPosStack;
}

std::vector<AStarPoint*> AStarAlgorithm::FindSurroundPointsOneMainDir(const AStarPoint& point) const {
    if (!pointGrid) return {};
    // The false asks for the four main directions only; the 1 is the distance in cells.
    return AStarSearch::Neighbours(*pointGrid, point, false, 1);
}

std::vector<AStarPoint*> AStarAlgorithm::FindSurroundPoints(const AStarPoint& point) const {
    if (!pointGrid) return {};
    return AStarSearch::Neighbours(*pointGrid, point, true, 1);
}

}  // namespace modes
