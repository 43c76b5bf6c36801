/*
 * Forwards path and neighbour searches to AStarSearch over whichever grid the caller passes in.
 * FindPathBy works on the points of mapPoints itself, so the search marks land on that grid and
 * the returned pointers are good only while it lives; the neighbour queries leave pathPosStack
 * alone.
 */
#include "modes/pathfinder/AStarAlgorithmEx.h"

#include "framework/managers/Debuger.h"
#include "modes/pathfinder/AStarSearch.h"

namespace modes {

const std::vector<AStarPoint*>& AStarAlgorithmEx::FindPathBy(const AStarPoint& startPointFrom,
                                                             const AStarPoint& endPointFrom, AStarGrid& mapPoints) {
    // Cleared before the lookup, so a place outside the grid yields an empty path rather than the
    // previous one.
    pathPosStack.clear();
    AStarPoint* start = mapPoints.AtPlaceOf(startPointFrom);
    AStarPoint* goal = mapPoints.AtPlaceOf(endPointFrom);
    if (start && goal) AStarSearch::FindPath(mapPoints, *start, *goal, pathPosStack);
    framework::Debuger::Log("GetPathWay:   " + std::to_string(pathPosStack.size()));
    return pathPosStack;
}

std::vector<AStarPoint*> AStarAlgorithmEx::FindSurroundPointsByMap(const AStarPoint& point, AStarGrid& mapPoints,
                                                                   bool eightDir, int offset) const {
    return AStarSearch::Neighbours(mapPoints, point, eightDir, offset);
}

std::vector<AStarPoint*> AStarAlgorithmEx::FindSurroundPointsByMapOfDistance(const AStarPoint& point,
                                                                             AStarGrid& mapPoints, int offset) const {
    return AStarSearch::Ring(mapPoints, point, offset);
}

}  // namespace modes
