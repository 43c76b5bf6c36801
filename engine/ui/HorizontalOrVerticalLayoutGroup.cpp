/*
 * Lays children out one axis at a time: along the group's own direction they follow one another,
 * across it each is sized and aligned by itself. ChildSizes gives the figures of one child and
 * TotalSizes combines them, both for the sizes reported to an outer layout and for
 * SetChildrenAlongAxis. InputSignature hashes the same child figures, so a changed child size
 * leads the base class to run SetLayout again.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/RectTransform.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/PropertyReader.h"

namespace engine {
HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child,
                                                                                 int axis) const {
    Sizes s;
    if (Controls(axis)) {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // With min equal to preferred, a child that keeps its own size takes the same room whether
        // the group is short of space or not.
        s.min = s.preferred = AxisOf(child.Size(), axis);
        s.flexible = 0;
    }
    // This holds for uncontrolled children too: their cell grows with the spare space while the
    // child keeps its size and is aligned inside the cell.
    if (Expands(axis)) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::TotalSizes(int axis) const {
    const float combinedPadding = axis == 0 ? padding.Horizontal() : padding.Vertical();
    // True when `axis` runs across the direction of the group: the width of a column or the height
    // of a row.
    const bool alongOtherAxis = vertical_ != (axis == 1);
    Sizes total{combinedPadding, combinedPadding, 0};
    const auto children = RectChildren();
    for (const RectTransform* child : children) {
        const Sizes s = ChildSizes(*child, axis);
        if (alongOtherAxis) {
            total.min = std::max(total.min, s.min + combinedPadding);
            total.preferred = std::max(total.preferred, s.preferred + combinedPadding);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        }
    }
    // Each child added one spacing, but there is one gap fewer than children: three children with
    // spacing 10 add 30, and 10 comes off again. An empty group has no gap to take off and stays
    // at its padding.
    if (!alongOtherAxis && !children.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

float HorizontalOrVerticalLayoutGroup::MinSize(int axis) const { return TotalSizes(axis).min; }
float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const { return TotalSizes(axis).preferred; }
float HorizontalOrVerticalLayoutGroup::FlexibleSize(int axis) const { return TotalSizes(axis).flexible; }

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = AxisOf(transform().Size(), axis);
    const float combinedPadding = axis == 0 ? padding.Horizontal() : padding.Vertical();
    const bool alongOtherAxis = vertical_ != (axis == 1);
    const float alignment = AlignmentOnAxis(axis);
    const auto children = RectChildren();
    if (alongOtherAxis) {
        const float inner = size - combinedPadding;
        for (RectTransform* child : children) {
            const Sizes s = ChildSizes(*child, axis);
            // A flexible child may fill the inner space, any other stops at its preferred size,
            // and min wins even if it overflows. With inner 80, min 20 and preferred 50 the result
            // is 50, or 80 when flexible. The inner max keeps the upper bound from falling below
            // the lower one, which std::clamp requires.
            const float required = std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
            const float start = GetStartOffset(axis, required);
            if (Controls(axis)) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float offsetInCell = (required - AxisOf(child->Size(), axis)) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }
    const Sizes total = TotalSizes(axis);
    float pos = axis == 0 ? padding.left : padding.top;
    float flexibleMultiplier = 0;
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        // With nobody to take the surplus, the whole block is aligned instead. GetStartOffset adds
        // the padding itself, so it is taken off here. Otherwise the surplus is shared by weight:
        // size 300, preferred 200 and total flexible 2 give 50 per unit.
        if (total.flexible == 0) pos = GetStartOffset(axis, total.preferred - combinedPadding);
        else flexibleMultiplier = surplus / total.flexible;
    }
    float minMaxLerp = 0;
    // Between total min and total preferred all children grow by the same fraction: size 150 with
    // min 100 and preferred 200 gives 0.5. The test avoids a division by zero when the two are
    // equal.
    if (total.min != total.preferred) minMaxLerp = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        const Sizes s = ChildSizes(*child, axis);
        const float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexibleMultiplier;
        if (Controls(axis)) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - AxisOf(child->Size(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // The position advances by the cell, not by the child's own size, so a child smaller than
        // its cell does not pull the next one closer.
        pos += childSize + spacing;
    }
}

uint64_t HorizontalOrVerticalLayoutGroup::InputSignature() const {
    uint64_t h = Mix(LayoutGroup::InputSignature(), spacing);
    h = Mix(h, static_cast<uint64_t>(childControlWidth) | static_cast<uint64_t>(childControlHeight) << 1 |
                   static_cast<uint64_t>(childForceExpandWidth) << 2 | static_cast<uint64_t>(childForceExpandHeight) << 3);
    for (const RectTransform* child : RectChildren()) {
        for (int axis = 0; axis < 2; ++axis) {
            const Sizes s = ChildSizes(*child, axis);
            h = Mix(Mix(Mix(h, s.min), s.preferred), s.flexible);
        }
    }
    return h;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    // Widths go first: the second pass reads the child sizes afresh, so a height that depends on
    // the width sees the new one.
    SetChildrenAlongAxis(0);
    SetChildrenAlongAxis(1);
}

void HorizontalOrVerticalLayoutGroup::ApplyProperties(const nlohmann::json& properties) {
    LayoutGroup::ApplyProperties(properties);
    PropertyReader p(properties, *this);
    spacing = p.Float("spacing", spacing);
    childControlWidth = p.Bool("childControlWidth", childControlWidth);
    childControlHeight = p.Bool("childControlHeight", childControlHeight);
    childForceExpandWidth = p.Bool("childForceExpandWidth", childForceExpandWidth);
    childForceExpandHeight = p.Bool("childForceExpandHeight", childForceExpandHeight);
}

}  // namespace engine
