#pragma once
// Base of the layout groups: places the active children (those without ignoreLayout) inside the
// rectangle less `padding`, aligned by `childAlignment`. Children are given top-left anchors.
// The UI system lays out each frame, but only the groups whose inputs changed (own size, their
// settings, which children take part and the children's sizes they read): between changes,
// code may move a child (a shake, a tween) without the group putting it back.
// LayoutRebuilder::ForceRebuildLayoutImmediate lays out at once whatever changed.
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/render/DrawList.h"

namespace engine {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Positions (and, where the group controls them, sizes) the children.
    virtual void SetLayout() = 0;
    // The group's own sizes along an axis, from its children.
    virtual float MinSize(int axis) const = 0;
    virtual float PreferredSize(int axis) const = 0;
    virtual float FlexibleSize(int axis) const = 0;

    // Lays out when the inputs differ from the last layout's.
    void SetLayoutIfChanged();

    // Reads "padding" (a number or [left, right, top, bottom]) and "childAlignment".
    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    LayoutGroup() = default;
    void OnEnable() override;
    void OnDisable() override;
    // A hash of everything the layout depends on (the base adds size, padding and alignment).
    virtual uint64_t InputSignature() const;
    static uint64_t Mix(uint64_t hash, uint64_t value);
    static uint64_t Mix(uint64_t hash, float value);
    std::vector<RectTransform*> RectChildren() const;
    // Where content of `requiredSpaceWithoutPadding` starts along the axis, from the top/left.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    // Places a child along an axis at `pos` from the top/left edge, optionally with `size`.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);

private:
    uint64_t lastSignature_ = 0;
    bool laidOut_ = false;
};

}  // namespace engine
