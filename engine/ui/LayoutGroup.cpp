/*
 * Holds what the concrete groups share: picking the children, aligning and placing them on one
 * axis, and skipping needless layouts. SetLayoutIfChanged hashes the inputs and calls the derived
 * SetLayout only when the hash differs from the last one. A derived class must therefore mix
 * everything its layout depends on into InputSignature, or a change will go unnoticed.
 */
#include "engine/ui/LayoutGroup.h"

#include <cstring>

#include "engine/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/PropertyReader.h"

namespace engine {

// The UI system lays out the tracked ones each frame.
void LayoutGroup::OnEnable() { LayoutRebuilder::Track(*this); }

void LayoutGroup::OnDisable() { LayoutRebuilder::Untrack(*this); }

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
    // The alignments are numbered row by row, three to a row: value 5 gives column 2, so 1.0
    // (right), and row 1, so 0.5 (middle).
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
    const Vector2 size = transform().Size();
    const float available = axis == 0 ? size.x : size.y;
    // With size 200, padding 10 on both sides and 100 required, 80 is left over; centred, the
    // content starts at 10 + 40 = 50.
    return (axis == 0 ? padding.left : padding.top) + (available - required) * AlignmentOnAxis(axis);
}

// `pos` is the distance from the parent's left or top edge to the child's near edge. Y grows
// upwards from the top anchor, hence the minus signs: pos 10, size 40 and pivot.y 0.5 give -30.
// The other axis keeps its values.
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

uint64_t LayoutGroup::Mix(uint64_t hash, uint64_t value) {
    hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    return hash;
}

uint64_t LayoutGroup::Mix(uint64_t hash, float value) {
    uint32_t bits = 0;
    // Hashes the exact bits; converting to an integer would lose changes in the fraction.
    std::memcpy(&bits, &value, sizeof bits);
    return Mix(hash, static_cast<uint64_t>(bits));
}

uint64_t LayoutGroup::InputSignature() const {
    const Vector2 size = transform().Size();
    uint64_t h = Mix(Mix(0, size.x), size.y);
    for (float p : {padding.left, padding.right, padding.top, padding.bottom}) h = Mix(h, p);
    h = Mix(h, static_cast<uint64_t>(childAlignment));
    // Mixing depends on order, so reordering the children changes the signature as much as adding
    // or removing one.
    for (const RectTransform* child : RectChildren()) h = Mix(h, child->gameObject()->InstanceId());
    return h;
}

void LayoutGroup::SetLayoutIfChanged() {
    const uint64_t signature = InputSignature();
    if (laidOut_ && signature == lastSignature_) return;
    SetLayout();
    // This is the hash from before SetLayout, so if the layout altered one of its own inputs, the
    // next call runs it again.
    lastSignature_ = signature;
    laidOut_ = true;
}

void LayoutGroup::ApplyProperties(const nlohmann::json& properties) {
    PropertyReader p(properties, *this);
    float pad[4] = {padding.left, padding.right, padding.top, padding.bottom};
    p.Padding("padding", pad);
    padding = {pad[0], pad[1], pad[2], pad[3]};
    childAlignment = p.Alignment("childAlignment", childAlignment);
}

}  // namespace engine
