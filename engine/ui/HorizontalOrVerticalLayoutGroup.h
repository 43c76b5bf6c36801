#pragma once
// Children in a row (horizontal) or a column (vertical) with `spacing` between them. With
// `childControlWidth/Height` the group sets the children's sizes from their min, preferred and
// flexible sizes (flexible children share the space left over; `childForceExpand` makes every
// child flexible); without it the children keep their sizes and are only placed.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    void SetLayout() override;
    float MinSize(int axis) const override;
    float PreferredSize(int axis) const override;
    float FlexibleSize(int axis) const override;

    // Reads "spacing", "childControlWidth", "childControlHeight", "childForceExpandWidth",
    // "childForceExpandHeight" besides the group's properties.
    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

protected:
    uint64_t InputSignature() const override;

private:
    struct Sizes {
        float min = 0, preferred = 0, flexible = 0;
    };
    Sizes ChildSizes(const RectTransform& child, int axis) const;
    Sizes TotalSizes(int axis) const;
    void SetChildrenAlongAxis(int axis);
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }

    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
