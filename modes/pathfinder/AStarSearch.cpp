/*
 * Searches the grid through an open and a closed list of pointers to the grid's own points.
 * FindPath clears old parent links, then keeps moving the open point with the lowest F to the
 * closed list while OpenNeighbours scores and links the free points around it. Once the goal is in
 * the open list, WalkBack turns the parent links into the path. Links and scores live on the
 * points themselves, so two searches on one grid overwrite each other's state and must not be
 * interleaved.
 */
#include "modes/pathfinder/AStarSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace modes {

namespace {
bool Holds(const AStarSearch::Points& list, const AStarPoint* point) {
    return std::find(list.begin(), list.end(), point) != list.end();
}

// A null point is skipped just like an obstacle, so callers pass sums such as x - offset without
// checking them against the grid's edges first.
void AddIfFree(AStarGrid& grid, int x, int y, AStarSearch::Points& out) {
    AStarPoint* point = grid.At(x, y);
    if (point && !point->isObstacle) out.push_back(point);
}

// Bounds the walk back along parents: a path never holds more points than the grid (25 on a
// card's grid).
size_t MaxPathSteps(const AStarGrid& grid) {
    return std::max<size_t>(25, static_cast<size_t>(grid.Rows()) * static_cast<size_t>(grid.Cols()));
}
}  // namespace

void AStarSearch::FindPath(AStarGrid& grid, AStarPoint& start, AStarPoint& goal, Points& path) {
    path.clear();
    // Must run before the first expansion, because CalcF reads whatever parent a point still has.
    // A cleared point gets G 0, so its F is just H: three steps from the goal gives F 3, however
    // long the way to it was.
    ClearGrid(grid);
    Points open{&start};
    Points closed;
    open.reserve(static_cast<size_t>(grid.Rows() * grid.Cols()) + 1);
    closed.reserve(open.capacity());
    bool found = false;
    // Ends with an empty open list when the goal is an obstacle or walled off. It also does so
    // when start and goal are the same point, since start is closed in the first round and never
    // reopened; the path is then empty.
    while (!open.empty() && !found) {
        const size_t pick = PickLowestF(open);
        AStarPoint* current = open[pick];
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(pick));
        closed.push_back(current);
        OpenNeighbours(grid, *current, goal, open, closed);
        found = Holds(open, &goal);
    }
    // A goal that was never opened has no path, whatever parent an earlier search left on it.
    if (found) WalkBack(grid, start, goal, path);
}

size_t AStarSearch::PickLowestF(const Points& open) {
    size_t pick = 0;
    float lowest = open.front()->F;
    for (size_t i = 0; i < open.size(); ++i) {
        // The <= lets a later equal entry win: F values 5, 3, 3 give index 2. A plain < would give
        // index 1 and change the routes. The list must not be empty, as front() is read first.
        if (open[i]->F <= lowest) {
            lowest = open[i]->F;
            pick = i;
        }
    }
    return pick;
}

void AStarSearch::OpenNeighbours(AStarGrid& grid, AStarPoint& current, const AStarPoint& goal, Points& open,
                                 const Points& closed) {
    for (AStarPoint* neighbour : Neighbours(grid, current, false, 1)) {
        // Skipping closed points and not appending open ones again keeps each point in the lists
        // at most once, which makes the search end.
        if (Holds(closed, neighbour)) continue;
        if (Holds(open, neighbour)) {
            const float g = CalcG(*neighbour, current);
            if (g < neighbour->G) {
                neighbour->parentPoint = &current;
                neighbour->F = g + neighbour->H;
                neighbour->G = g;
            }
        } else {
            // Scored before the new parent is set, so this step's distance does not enter G.
            // Swapping the two lines would make F depend on the path length and alter the order of
            // expansion.
            CalcF(*neighbour, goal);
            neighbour->parentPoint = &current;
            open.push_back(neighbour);
        }
    }
}

void AStarSearch::WalkBack(const AStarGrid& grid, AStarPoint& start, AStarPoint& goal, Points& path) {
    // The start may carry a parent from an earlier search on a grid without view objects; the
    // walk ends there all the same, and never runs longer than a path can be.
    const size_t maxSteps = MaxPathSteps(grid);
    // With links goal to C to B to start, this collects goal, C, B, and the reversal below gives
    // B, C, goal.
    for (AStarPoint* point = &goal; point && point != &start && point->parentPoint && path.size() < maxSteps;
         point = point->parentPoint)
        path.push_back(point);
    std::reverse(path.begin(), path.end());
}

AStarSearch::Points AStarSearch::Neighbours(AStarGrid& grid, const AStarPoint& point, bool eightDir, int offset) {
    const int x = point.posX;
    const int y = point.posY;
    Points out;
    out.reserve(8);
    AddIfFree(grid, x - offset, y, out);
    AddIfFree(grid, x + offset, y, out);
    AddIfFree(grid, x, y + offset, out);
    AddIfFree(grid, x, y - offset, out);
    if (!eightDir) return out;
    // Only this many leading entries are orthogonal points; the diagonals appended later must not
    // count when the next corner is tested.
    const size_t orthogonal = out.size();
    const auto listed = [&](int px, int py) {
        const AStarPoint* p = grid.At(px, py);
        return p && std::find(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(orthogonal), p) !=
                        out.begin() + static_cast<std::ptrdiff_t>(orthogonal);
    };
    const int diagonals[4][2] = {{-offset, offset}, {-offset, -offset}, {offset, offset}, {offset, -offset}};
    // From (2, 2) with offset 1, the diagonal (1, 3) needs both (1, 2) and (2, 3) in the list.
    // With a larger offset the points in between are not looked at.
    for (const auto& d : diagonals)
        if (listed(x + d[0], y) && listed(x, y + d[1])) AddIfFree(grid, x + d[0], y + d[1], out);
    return out;
}

AStarSearch::Points AStarSearch::Ring(AStarGrid& grid, const AStarPoint& point, int distance) {
    Points out;
    for (AStarPoint& candidate : grid) {
        const int dx = std::abs(candidate.posX - point.posX);
        const int dy = std::abs(candidate.posY - point.posY);
        // From (2, 2), the point (4, 3) has dx 2 and dy 1 and so lies on ring 2. Distance 0 gives
        // the point itself if it is free.
        if (!candidate.isObstacle && std::max(dx, dy) == distance) out.push_back(&candidate);
    }
    return out;
}

float AStarSearch::CalcG(const AStarPoint& neighbour, const AStarPoint& current) {
    return engine::Vector2::Distance(neighbour.position, current.position) + current.G;
}

void AStarSearch::CalcF(AStarPoint& point, const AStarPoint& goal) {
    // H counts grid steps, for example 3 + 2 = 5 from (1, 3) to (4, 1), while G adds up distances
    // between the points' position values.
    point.H = static_cast<float>(std::abs(goal.posX - point.posX) + std::abs(goal.posY - point.posY));
    const AStarPoint* parent = point.parentPoint;
    point.G = parent ? engine::Vector2::Distance(point.position, parent->position) + parent->G : 0.0f;
    point.F = point.G + point.H;
}

void AStarSearch::ClearGrid(AStarGrid& grid) {
    for (AStarPoint& point : grid)
        if (!point.isObstacle && point.gameObject) point.parentPoint = nullptr;
}

}  // namespace modes
