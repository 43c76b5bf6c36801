#pragma once
// The searcher that is handed its grid with every call (Swamp Maze searches clones of its live
// grid with points of the live one). Grids of any size serve.
#include <vector>

#include "modes/pathfinder/AStarGrid.h"

namespace modes {

class AStarAlgorithmEx {
public:
    // The last path, first step first (the start is not on it); refilled by every search, so the
    // same list is returned each time. Its points belong to the grid last searched.
    std::vector<AStarPoint*> pathPosStack;

    // The path over mapPoints between its points at the places of the two given points (which
    // may belong to another grid); empty when a place lies outside mapPoints.
    const std::vector<AStarPoint*>& FindPathBy(const AStarPoint& startPointFrom, const AStarPoint& endPointFrom,
                                               AStarGrid& mapPoints);
    // The free points of mapPoints at `offset` along each axis from point (up, down, right,
    // left); with eightDir the free diagonals that cut no corner follow.
    std::vector<AStarPoint*> FindSurroundPointsByMap(const AStarPoint& point, AStarGrid& mapPoints, bool eightDir,
                                                     int offset) const;
    // Every free point of mapPoints at Chebyshev distance exactly `offset` from point, row by row.
    std::vector<AStarPoint*> FindSurroundPointsByMapOfDistance(const AStarPoint& point, AStarGrid& mapPoints,
                                                               int offset) const;
};

}  // namespace modes
