/*
 * Value changes from the pointer, navigation and the setters go through Set, which clamps, stores,
 * redraws and then notifies; ApplyProperties alone writes value_ directly. UpdateDrag and
 * UpdateVisuals are inverses: one turns the pointer's place into a 0..1 fraction, the other turns
 * the fraction into anchors. Both depend on Axis and Reversed, so a change to the direction rules
 * must suit the two together.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/PropertyReader.h"

namespace engine {
void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    // Set returns early when the value survives the new bound, but its fraction may still move:
    // 0.5 lies at 0.5 in 0..1 and at 0.75 in -1..1.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fill_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handle_ = rect;
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // std::clamp needs lo <= hi, so the bounds are ordered here in case minValue_ is above
    // maxValue_.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    float c = std::clamp(v, lo, hi);
    if (wholeNumbers_) c = std::round(c);
    return c;
}

float Slider::NormalizedValue() const {
    // A range without width would divide by zero, so it counts as 0. A descending range works: 2.5
    // in 10..0 gives -7.5 / -10 = 0.75.
    if (std::abs(maxValue_ - minValue_) < 1e-6f) return 0.0f;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) { SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(v, 0.0f, 1.0f)); }

void Slider::Set(float v, bool sendCallback) {
    const float clamped = ClampValue(v);
    // Compared after clamping, so pushing past an end, or a drag that rounds to the same whole
    // number, does not notify.
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(value_);
}

int Slider::Axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = NormalizedValue();
    if (RectTransform* fill = fill_.Get()) {
        Vector2 min{0, 0}, max{1, 1};
        // With n = 0.25 a reversed fill spans 0.75..1 along the axis, a plain one 0..0.25.
        if (Reversed()) AxisOf(min, axis) = 1.0f - n;
        else AxisOf(max, axis) = n;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handle_.Get()) {
        Vector2 min{0, 0}, max{1, 1};
        const float at = Reversed() ? 1.0f - n : n;
        AxisOf(min, axis) = at;
        AxisOf(max, axis) = at;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(Vector2 pointer) {
    RectTransform* moved = handle_ ? handle_.Get() : fill_.Get();
    RectTransform* container = moved ? moved->ParentRect() : &transform();
    if (!container) container = &transform();
    const Rect r = container->LocalRect();
    const int axis = Axis();
    const float size = AxisOf(r.Size(), axis);
    if (size <= 0) return;
    const Vector2 local = container->InverseTransformPoint(pointer);
    // In a container 200 wide that starts at -100, a pointer at local 50 gives 150 / 200 = 0.75,
    // which becomes 0.25 when reversed.
    float n = std::clamp((AxisOf(local, axis) - AxisOf(r.Min(), axis)) / size, 0.0f, 1.0f);
    if (Reversed()) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (!IsInteractable()) return;
    Selectable::OnPointerDown(data);
    UpdateDrag(data.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(data.position);
}

void Slider::OnMove(AxisEventData& data) {
    if (!IsInteractable()) return;
    const float step = wholeNumbers_ ? 1.0f : (maxValue_ - minValue_) * 0.1f;
    const bool horizontal = Axis() == 0;
    float sign = 0;
    if (horizontal && data.moveDir == MoveDirection::Right) sign = 1;
    if (horizontal && data.moveDir == MoveDirection::Left) sign = -1;
    if (!horizontal && data.moveDir == MoveDirection::Up) sign = 1;
    if (!horizontal && data.moveDir == MoveDirection::Down) sign = -1;
    // Keeps the handle moving the way that was pressed: from right to left, Right must lower the
    // value. Moves across the axis leave sign at 0.
    if (Reversed()) sign = -sign;
    if (sign != 0) SetValue(value_ + sign * step);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::ApplyProperties(const nlohmann::json& properties) {
    Selectable::ApplyProperties(properties);
    PropertyReader p(properties, *this);
    minValue_ = p.Float("minValue", minValue_);
    maxValue_ = p.Float("maxValue", maxValue_);
    wholeNumbers_ = p.Bool("wholeNumbers", wholeNumbers_);
    direction_ = p.Enum("direction", direction_,
                        {{"LeftToRight", Direction::LeftToRight}, {"RightToLeft", Direction::RightToLeft},
                         {"BottomToTop", Direction::BottomToTop}, {"TopToBottom", Direction::TopToBottom}});
    if (p.Has("fillRect"))
        if (GameObject* go = p.Node("fillRect")) fill_ = &go->Rect();
    if (p.Has("handleRect"))
        if (GameObject* go = p.Node("handleRect")) handle_ = &go->Rect();
    // Read after the bounds and wholeNumbers_, since clamping uses them: 50 meant for 0..100 would
    // become 1 against the default range. Stored directly, so loading does not call
    // onValueChanged.
    value_ = ClampValue(p.Float("value", value_));
    UpdateVisuals();
}

}  // namespace engine
