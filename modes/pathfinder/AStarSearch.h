#pragma once
// The search both searchers run, and the neighbour and ring queries they share. Despite the
// A* names it is a greedy best-first search on the Manhattan distance to the goal with four-way
// moves; its order of expansion and tie-breaks decide which way the pieces walk, so they are
// kept exactly:
// - neighbours come up, down, right, left: (x-1, y), (x+1, y), (x, y+1), (x, y-1);
// - the open point with the smallest F is expanded; among equal F the one appended last;
// - the search stops as soon as the goal is opened.
// A path lists the first step after the start, then each following point, ending with the goal;
// the start is not on it, and an empty path means there is none.
#include <vector>

#include "modes/pathfinder/AStarGrid.h"

namespace modes {

class AStarSearch {
public:
    using Points = std::vector<AStarPoint*>;

    // Runs the search from `start` to `goal`, both points of `grid`, and fills `path`.
    static void FindPath(AStarGrid& grid, AStarPoint& start, AStarPoint& goal, Points& path);

    // The free points at `offset` along each axis, in neighbour order; with `eightDir` the free
    // diagonals follow, each only when both orthogonal points beside it are in the list (no
    // cutting of corners).
    static Points Neighbours(AStarGrid& grid, const AStarPoint& point, bool eightDir, int offset);

    // Every free point at Chebyshev distance exactly `distance` from `point`, row by row.
    static Points Ring(AStarGrid& grid, const AStarPoint& point, int distance);

    // Step cost to `neighbour` through `current`: their distance plus current's G.
    static float CalcG(const AStarPoint& neighbour, const AStarPoint& current);
    // H = Manhattan distance to the goal, G from the point's present parent (0 without one).
    static void CalcF(AStarPoint& point, const AStarPoint& goal);
    // Removes the parents of free points that stand for a view object; other points, and F, G
    // and H, keep what the last search left.
    static void ClearGrid(AStarGrid& grid);

private:
    static size_t PickLowestF(const Points& open);
    static void OpenNeighbours(AStarGrid& grid, AStarPoint& current, const AStarPoint& goal, Points& open,
                               const Points& closed);
    static void WalkBack(const AStarGrid& grid, AStarPoint& start, AStarPoint& goal, Points& path);
};

}  // namespace modes
