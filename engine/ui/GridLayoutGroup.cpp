/*
 * Arranges child rectangles in a grid of equal cells. ColumnsFor and RowsFor work out how many
 * cells fit or are prescribed, the size queries turn such counts into lengths, and SetLayout uses
 * them to place each child. The height depends on the rectangle's current width unless the row
 * count is fixed, so the width has to be settled before the height is asked for. InputSignature
 * adds the grid's settings to the hash of the base class.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/RectTransform.h"
#include "engine/ui/PropertyReader.h"

namespace engine {
namespace {
// Division rounded up, for counting lines: 7 children at 3 per line give (7 + 2) / 3 = 3 lines.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
}  // namespace

// As many columns as fit `width` (flexible), or the constraint's count.
int GridLayoutGroup::ColumnsFor(int count, float width) const {
    switch (constraint) {
        case Constraint::FixedColumnCount: return std::max(1, constraintCount);
        // A fixed row count prescribes the columns indirectly: 7 children in 3 rows need 3
        // columns, whatever the width.
        case Constraint::FixedRowCount: return std::max(1, CeilDiv(count, std::max(1, constraintCount)));
        case Constraint::Flexible: break;
    }
    const float step = cellSize.x + spacing.x;
    if (step <= 0) return INT_MAX;
    // N columns have only N - 1 gaps, so one spacing is added before dividing: width 320 without
    // padding, cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps a rounding error
    // from losing a column that just fits, and a width too small for one cell still gives 1.
    return std::max(1, static_cast<int>(std::floor((width - padding.Horizontal() + spacing.x + 0.001f) / step)));
}

int GridLayoutGroup::RowsFor(int count, float height) const {
    switch (constraint) {
        case Constraint::FixedRowCount: return std::max(1, constraintCount);
        case Constraint::FixedColumnCount: return std::max(1, CeilDiv(count, std::max(1, constraintCount)));
        case Constraint::Flexible: break;
    }
    const float step = cellSize.y + spacing.y;
    if (step <= 0) return INT_MAX;
    // The same sum as for columns, with the height and vertical padding.
    return std::max(1, static_cast<int>(std::floor((height - padding.Vertical() + spacing.y + 0.001f) / step)));
}

float GridLayoutGroup::MinSize(int axis) const {
    const int n = static_cast<int>(RectChildren().size());
    if (axis == 0) {
        // A flexible grid can wrap down to a single column, so that is its minimum. For the fixed
        // constraints the width passed as 0 is not used.
        const int columns = constraint == Constraint::Flexible ? 1 : ColumnsFor(n, 0);
        // Each column counts one spacing and the surplus one is taken off: 3 columns of 100 with
        // spacing 10 give 330 - 10 = 320, plus padding.
        return padding.Horizontal() + (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
    }
    return PreferredSize(1);
}

float GridLayoutGroup::PreferredSize(int axis) const {
    const int n = static_cast<int>(RectChildren().size());
    if (axis == 0) {
        // With no constraint the preferred shape is close to a square: 10 children give a root of
        // about 3.16, so 4 columns.
        const int columns = constraint == Constraint::Flexible
                                ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))))
                                : ColumnsFor(n, 0);
        return padding.Horizontal() + (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
    }
    int rows;
    // Unless the rows are fixed, they follow from the columns at the current width: 7 children
    // where 3 columns fit need 3 rows.
    if (constraint == Constraint::FixedRowCount) rows = std::max(1, constraintCount);
    else rows = CeilDiv(n, ColumnsFor(n, transform().Size().x));
    return padding.Vertical() + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
}

uint64_t GridLayoutGroup::InputSignature() const {
    uint64_t h = LayoutGroup::InputSignature();
    for (float v : {cellSize.x, cellSize.y, spacing.x, spacing.y}) h = Mix(h, v);
    // The enum values sit four bits apart with the count from bit 12 up, so they do not overlap
    // while each enum value is below 16. A new layout setting has to be mixed in here too, or
    // changing it leaves the signature the same.
    h = Mix(h, static_cast<uint64_t>(startCorner) | static_cast<uint64_t>(startAxis) << 4 |
                   static_cast<uint64_t>(constraint) << 8 | static_cast<uint64_t>(constraintCount) << 12);
    return h;
}

void GridLayoutGroup::SetLayout() {
    const auto children = RectChildren();
    const int n = static_cast<int>(children.size());
    // The clamps below use the child count as upper bound and need it to be at least 1.
    if (n == 0) return;
    const Vector2 size = transform().Size();
    int cellsX, cellsY;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = ColumnsFor(n, size.x);
        cellsY = CeilDiv(n, cellsX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = RowsFor(n, size.y);
        cellsX = CeilDiv(n, cellsY);
    } else {
        cellsX = ColumnsFor(n, size.x);
        cellsY = RowsFor(n, size.y);
    }
    // Relies on the numbering of the corners: odd values are on the right, and values of 2 and up
    // are at the bottom.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Only cells in use count towards the block that is aligned: 2 children with room for 5
        // columns give a block 2 columns wide.
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, CeilDiv(n, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, CeilDiv(n, perMainAxis));
    }
    const Vector2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                           static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        // With 3 cells per line, child 4 is at column 1, row 1 when filling by rows. Filling by
        // columns swaps quotient and remainder.
        int x = startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        // Mirrors the index for a start at the right or bottom: among 3 columns, 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform& child = *children[static_cast<size_t>(i)];
        // The child's size is set to the cell size along with its position, so its own preferred
        // size plays no part.
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

void GridLayoutGroup::ApplyProperties(const nlohmann::json& properties) {
    LayoutGroup::ApplyProperties(properties);
    PropertyReader p(properties, *this);
    cellSize = p.Vec2("cellSize", cellSize);
    spacing = p.Vec2("spacing", spacing);
    startCorner = p.Enum("startCorner", startCorner,
                         {{"UpperLeft", Corner::UpperLeft}, {"UpperRight", Corner::UpperRight},
                          {"LowerLeft", Corner::LowerLeft}, {"LowerRight", Corner::LowerRight}});
    startAxis = p.Enum("startAxis", startAxis, {{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}});
    constraint = p.Enum("constraint", constraint,
                        {{"Flexible", Constraint::Flexible}, {"FixedColumnCount", Constraint::FixedColumnCount},
                         {"FixedRowCount", Constraint::FixedRowCount}});
    // Values below 1 are raised to 1, so a fixed constraint has at least one line.
    constraintCount = std::max(1, p.Int("constraintCount", constraintCount));
}

}  // namespace engine
