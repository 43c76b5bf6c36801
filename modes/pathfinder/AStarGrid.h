#pragma once
// A two-dimensional array of walking points indexed [x, y] (first index the row). The grid owns
// its points; their addresses stay fixed for the grid's life (also when the grid is moved), so
// parents and callers may keep pointers to them while the grid lives. Copying would leave the
// copies' parents in the original, so a grid is copied only through Clone.
#include <functional>
#include <vector>

#include "modes/pathfinder/AStarPoint.h"

namespace modes {

class AStarGrid {
public:
    // Supplies the view object of point (x, y) while the grid is built; none for abstract grids.
    using ViewOf = std::function<engine::GameObject*(int x, int y)>;

    AStarGrid() = default;
    // rows x cols points (x, y) without obstacles; negative sizes count as 0.
    AStarGrid(int rows, int cols, const ViewOf& viewOf = {});
    AStarGrid(AStarGrid&&) noexcept = default;
    AStarGrid& operator=(AStarGrid&&) noexcept = default;
    AStarGrid(const AStarGrid&) = delete;
    AStarGrid& operator=(const AStarGrid&) = delete;

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    bool Empty() const { return points_.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && x < rows_ && y >= 0 && y < cols_; }
    // The point at (x, y); null outside the grid.
    AStarPoint* At(int x, int y) { return Contains(x, y) ? &points_[Index(x, y)] : nullptr; }
    const AStarPoint* At(int x, int y) const { return Contains(x, y) ? &points_[Index(x, y)] : nullptr; }
    // The point of this grid at the place of `point` (a point of any grid); null outside.
    AStarPoint* AtPlaceOf(const AStarPoint& point) { return At(point.posX, point.posY); }
    // Whether `point` is one of this grid's own points.
    bool Owns(const AStarPoint* point) const;

    // A grid of the same size whose points are clones of these (no parents, F, G, H at 0).
    AStarGrid Clone() const;

    // Row by row (x from 0, then y from 0).
    std::vector<AStarPoint>::iterator begin() { return points_.begin(); }
    std::vector<AStarPoint>::iterator end() { return points_.end(); }
    std::vector<AStarPoint>::const_iterator begin() const { return points_.begin(); }
    std::vector<AStarPoint>::const_iterator end() const { return points_.end(); }

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(x) * static_cast<size_t>(cols_) + static_cast<size_t>(y); }

    int rows_ = 0;
    int cols_ = 0;
    std::vector<AStarPoint> points_;
};

}  // namespace modes
