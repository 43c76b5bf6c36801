/*
 * Builds the points row by row, in the order Index computes, and clones them on request.
 */
#include "modes/pathfinder/AStarGrid.h"

#include <algorithm>

namespace modes {

AStarGrid::AStarGrid(int rows, int cols, const ViewOf& viewOf) : rows_(std::max(rows, 0)), cols_(std::max(cols, 0)) {
    // One empty side empties both, so a 3 x 0 grid reports 0 rows as well.
    if (rows_ == 0 || cols_ == 0) rows_ = cols_ = 0;
    points_.reserve(static_cast<size_t>(rows_) * static_cast<size_t>(cols_));
    for (int x = 0; x < rows_; ++x)
        for (int y = 0; y < cols_; ++y) points_.emplace_back(x, y, viewOf ? viewOf(x, y) : nullptr);
}

bool AStarGrid::Owns(const AStarPoint* point) const {
    // Compares addresses, so a point at the same place in another grid does not count; the bounds
    // check keeps the index valid.
    return point && Contains(point->posX, point->posY) && point == &points_[Index(point->posX, point->posY)];
}

AStarGrid AStarGrid::Clone() const {
    AStarGrid copy;
    copy.rows_ = rows_;
    copy.cols_ = cols_;
    copy.points_.reserve(points_.size());
    for (const AStarPoint& point : points_) copy.points_.push_back(point.Clone());
    return copy;
}

}  // namespace modes
