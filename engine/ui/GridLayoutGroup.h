#pragma once
// Children in a grid of `cellSize` cells with `spacing`, filled from `startCorner` along
// `startAxis`. The column (or row) count is fixed by `constraint` or, when flexible, as many as
// fit the width (height).
#include "engine/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    float MinSize(int axis) const override;
    float PreferredSize(int axis) const override;
    float FlexibleSize(int) const override { return 0; }

    // Reads "cellSize", "spacing", "startCorner", "startAxis", "constraint", "constraintCount"
    // besides the group's properties.
    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    uint64_t InputSignature() const override;

private:
    int ColumnsFor(int count, float width) const;
    int RowsFor(int count, float height) const;
};

}  // namespace engine
