#pragma once
// The searcher of the card modes that walk over their own 5 x 5 grid (Find Export, Vegas, the
// planning of Swamp Maze). `pointGrid` may be made by CreatDefault or put in by the caller, and
// one grid may be shared by two searchers. A search leaves its marks on the grid (AStarPoint).
#include <memory>
#include <vector>

#include "modes/pathfinder/AStarGrid.h"

namespace modes {

class AStarAlgorithm {
public:
    static constexpr int XLength = 5;
    static constexpr int YLength = 5;

    std::shared_ptr<AStarGrid> pointGrid;
    // The last path, first step first (the start is not on it); refilled by every search, so the
    // same list is returned each time. Its points belong to pointGrid.
    std::vector<AStarPoint*> pathPosStack;

    // A new XLength x YLength grid of points (x, y) without view objects.
    void CreatDefault();
    // Marks pointGrid's point (x, y) as an obstacle (nothing outside the grid).
    void SetObstacle(int x, int y);
    // The path from startPoint to endPoint over pointGrid. Points of another grid stand for the
    // points of pointGrid at their places; without a grid, or for a place outside it, the path
    // is empty.
    const std::vector<AStarPoint*>& FindPath(const AStarPoint* startPoint, const AStarPoint* endPoint);
    // Free neighbours up, down, right, left.
    std::vector<AStarPoint*> FindSurroundPointsOneMainDir(const AStarPoint& point) const;
    // The four above, then the free diagonals that cut no corner.
    std::vector<AStarPoint*> FindSurroundPoints(const AStarPoint& point) const;
};

}  // namespace modes
