#include "engine/ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/PropertyReader.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> out;
    const GameObject* go = gameObject();
    for (size_t i = 0; i < go->ChildCount(); ++i) {
        GameObject* child = go->Child(i);
        if (LayoutUtility::TakesPart(child->Rect())) out.push_back(&child->Rect());
    }
    return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
    const Vector2 size = transform().Size();
    const float available = axis == 0 ? size.x : size.y;
    return (axis == 0 ? padding.left : padding.top) + (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    Vector2 min = child.AnchorMin(), max = child.AnchorMax(), delta = child.SizeDelta(), anchored = child.AnchoredPosition();
    const Vector2 pivot = child.Pivot();
    if (axis == 0) {
        min.x = max.x = 0.0f;
        delta.x = size;
        anchored.x = pos + size * pivot.x;
    } else {
        min.y = max.y = 1.0f;
        delta.y = size;
        anchored.y = -pos - size * (1.0f - pivot.y);
    }
    child.SetAnchors(min, max);
    child.SetSizeDelta(delta);
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    const Vector2 size = child.Size();
    SetChildAlongAxis(child, axis, pos, axis == 0 ? size.x : size.y);
}

void LayoutGroup::ApplyProperties(const nlohmann::json& properties) {
    PropertyReader p(properties, *this);
    float pad[4] = {padding.left, padding.right, padding.top, padding.bottom};
    p.Padding("padding", pad);
    padding = {pad[0], pad[1], pad[2], pad[3]};
    childAlignment = p.Alignment("childAlignment", childAlignment);
}

}  // namespace engine
