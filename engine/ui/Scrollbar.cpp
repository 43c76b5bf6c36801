/*
 * Turns a value, a handle size and a direction into anchors for the handle, and turns pointer
 * positions back into a value. Value changes from dragging, pressing or SetValue pass through Set,
 * which clamps, snaps, redraws and then notifies. A press records where the handle was grabbed,
 * and later drags subtract that offset, so OnPointerDown has to run before OnDrag.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/PropertyReader.h"

namespace engine {
void Scrollbar::SetSize(float s) {
    size_ = std::clamp(s, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    steps_ = std::max(0, steps);
    // Snaps the current value to the new step grid; listeners hear of it only if the value shifts.
    Set(value_, true);
}

void Scrollbar::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
    handle_ = rect;
    UpdateVisuals();
}

void Scrollbar::Set(float v, bool sendCallback) {
    float c = std::clamp(v, 0.0f, 1.0f);
    // Five steps give stops 0, 0.25, 0.5, 0.75 and 1: 0.3 * 4 = 1.2 rounds to 1, giving 0.25. The
    // test for more than one step also avoids dividing by zero.
    if (steps_ > 1) c = std::round(c * static_cast<float>(steps_ - 1)) / static_cast<float>(steps_ - 1);
    // Stops here when nothing changed after snapping, so a listener that writes the same value
    // back causes no further callback.
    if (c == value_) return;
    value_ = c;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(value_);
}

int Scrollbar::Axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::Reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handle_.Get();
    if (!handle) return;
    const int axis = Axis();
    // The handle travels only over the part it doesn't cover. With size 0.2 and value 0.5,
    // movement is 0.4 and the anchors run from 0.4 to 0.6.
    const float movement = value_ * (1.0f - size_);
    Vector2 min{0, 0}, max{1, 1};
    if (Reversed()) {
        AxisOf(min, axis) = 1.0f - movement - size_;
        AxisOf(max, axis) = 1.0f - movement;
    } else {
        AxisOf(min, axis) = movement;
        AxisOf(max, axis) = movement + size_;
    }
    handle->SetAnchors(min, max);
}

void Scrollbar::UpdateDrag(Vector2 pointer) {
    RectTransform* handle = handle_.Get();
    RectTransform* container = handle ? handle->ParentRect() : nullptr;
    if (!container) return;
    const int axis = Axis();
    const Rect r = container->LocalRect();
    const float length = AxisOf(r.Size(), axis) * (1.0f - size_);
    // A handle of size 1 fills its container and has no travel; returning here also avoids a
    // division by zero.
    if (length <= 0) return;
    const Vector2 local = container->InverseTransformPoint(pointer) - grabOffset_;
    // Distance from the container's low edge to the handle's low edge, with the handle centred on
    // the corrected pointer. In a container 200 wide with size 0.2, a pointer 100 from the edge
    // gives 100 - 20 = 80, and 80 / 160 is value 0.5.
    const float handleCorner = AxisOf(local, axis) - AxisOf(r.Min(), axis) - AxisOf(r.Size(), axis) * size_ * 0.5f;
    float v = handleCorner / length;
    if (Reversed()) v = 1.0f - v;
    SetValue(v);
}

void Scrollbar::OnPointerDown(PointerEventData& data) {
    if (!IsInteractable()) return;
    Selectable::OnPointerDown(data);
    grabOffset_ = {};
    RectTransform* handle = handle_.Get();
    if (handle && handle->ContainsWorldPoint(data.position)) {
        // Keep the point of the handle under the pointer where it was grabbed.
        RectTransform* container = handle->ParentRect();
        if (container) {
            Vector2 corners[4];
            handle->GetWorldCorners(corners);
            const Vector2 centre = container->InverseTransformPoint((corners[0] + corners[2]) * 0.5f);
            // Measured from the handle's centre in container space, the same space in which
            // UpdateDrag subtracts it.
            grabOffset_ = container->InverseTransformPoint(data.position) - centre;
        }
        return;
    }
    // A press beside the handle centres it on the pointer as far as its travel allows, since the
    // grab offset is zero.
    UpdateDrag(data.position);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Scrollbar::OnBeginDrag(PointerEventData&) {}

void Scrollbar::OnDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(data.position);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::ApplyProperties(const nlohmann::json& properties) {
    Selectable::ApplyProperties(properties);
    PropertyReader p(properties, *this);
    size_ = std::clamp(p.Float("size", size_), 0.0f, 1.0f);
    steps_ = std::max(0, p.Int("numberOfSteps", steps_));
    direction_ = p.Enum("direction", direction_,
                        {{"LeftToRight", Direction::LeftToRight}, {"RightToLeft", Direction::RightToLeft},
                         {"BottomToTop", Direction::BottomToTop}, {"TopToBottom", Direction::TopToBottom}});
    if (p.Has("handleRect"))
        if (GameObject* go = p.Node("handleRect")) handle_ = &go->Rect();
    // Written directly instead of through Set, so loading properties doesn't call onValueChanged.
    value_ = std::clamp(p.Float("value", value_), 0.0f, 1.0f);
    UpdateVisuals();
}

}  // namespace engine
