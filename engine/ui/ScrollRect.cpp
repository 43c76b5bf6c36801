/*
 * Moves a content rectangle behind a view. Drag and wheel events set the content's anchored
 * position at once; LateUpdate then springs it back, lets it glide or measures the drag's speed,
 * and finally reports the change to the scrollbars and listeners. The steps share view and content
 * bounds kept in the view's local space, which UpdateBounds must refresh before CalculateOffset
 * reads them. Scrollbars act in the other direction through the normalized position, where 0 and 1
 * are the two ends of the hidden length.
 */
#include "engine/FrameDemand.h"
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/PropertyReader.h"

namespace engine {
namespace {

// How far an over-stretched content is drawn: the further past its edge, the less it follows.
float RubberDelta(float overStretching, float viewSize) {
    // Avoids dividing by the size of a collapsed view.
    if (viewSize <= 0) return 0;
    const float sign = overStretching < 0 ? -1.0f : 1.0f;
    // The result nears viewSize but never reaches it: 100 past the edge of a 200 view gives (1 - 1
    // / 1.275) * 200, about 43.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

// A critically damped spring towards `target` (the usual smooth-damp step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps omega finite when the smooth time is 0, as it is with an elasticity of 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True once the step has gone past the target from either side; the value is then pinned to
    // the target and the velocity becomes 0, so the spring does not swing back.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0.0f;
    }
    return output;
}
}  // namespace

RectTransform& ScrollRect::ViewRect() const {
    // Without a viewport, the scroll rect's own rectangle is the view.
    if (RectTransform* v = viewport_.Get()) return *v;
    return transform();
}

ScrollRect::Bounds ScrollRect::ContentBoundsInView() const {
    RectTransform* content = content_.Get();
    if (!content) return {};
    const RectTransform& view = ViewRect();
    Vector2 corners[4];
    content->GetWorldCorners(corners);
    // Brings the corners into the space of the view's LocalRect, so the two can be compared
    // however the view is placed, scaled or turned.
    const Matrix2D toView = view.WorldMatrix().Inverse();
    // Seeded with a real corner; starting from zero would stretch the box to include the origin.
    Bounds b{toView.Apply(corners[0]), toView.Apply(corners[0])};
    for (const Vector2& c : corners) {
        const Vector2 p = toView.Apply(c);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // A content smaller than the view counts as view-sized, placed by its pivot.
    const Rect vr = view.LocalRect();
    const Vector2 viewSize = vr.Size();
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float size = AxisOf(b.max, axis) - AxisOf(b.min, axis);
        const float excess = AxisOf(viewSize, axis) - size;
        if (excess > 0) {
            // The padding goes to the side away from the pivot. With content 0 to 60 in a view of
            // 100, pivot 0 gives a centre of 30 + 20 = 50 and bounds 0 to 100, while pivot 1 gives
            // a centre of 10 and bounds -40 to 60.
            const float centre = (AxisOf(b.min, axis) + AxisOf(b.max, axis)) * 0.5f - excess * (AxisOf(pivot, axis) - 0.5f);
            AxisOf(b.min, axis) = centre - AxisOf(viewSize, axis) * 0.5f;
            AxisOf(b.max, axis) = centre + AxisOf(viewSize, axis) * 0.5f;
        }
    }
    return b;
}

// Needed after anything that moves or resizes the content or the view, as the cached bounds do not
// follow by themselves.
void ScrollRect::UpdateBounds() {
    const Rect vr = ViewRect().LocalRect();
    viewBounds_ = {vr.Min(), vr.Max()};
    contentBounds_ = ContentBoundsInView();
}

// Gives the correction that brings the content back over the view's edges once it has moved by
// `delta` from where the cached bounds saw it. With a view of 0 to 100 and content of 0 to 300, a
// delta of 20 gives -20 and a delta of -250 gives 50. Axes that do not scroll get 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        const float min = AxisOf(contentBounds_.min, axis) + AxisOf(delta, axis);
        const float max = AxisOf(contentBounds_.max, axis) + AxisOf(delta, axis);
        const float maxOffset = AxisOf(viewBounds_.max, axis) - max;
        const float minOffset = AxisOf(viewBounds_.min, axis) - min;
        // The content bounds are at least as large as the view, so beyond rounding only one edge
        // can have a gap. Gaps within 0.001 count as none, or rounding alone would keep the spring
        // working.
        if (axis == 0) {
            if (minOffset < -0.001f) AxisOf(offset, axis) = minOffset;
            else if (maxOffset > 0.001f) AxisOf(offset, axis) = maxOffset;
        } else {
            if (maxOffset > 0.001f) AxisOf(offset, axis) = maxOffset;
            else if (minOffset < -0.001f) AxisOf(offset, axis) = minOffset;
        }
    }
    return offset;
}

// The route for drags, the wheel and LateUpdate: it holds axes that do not scroll and refreshes
// the bounds after a real move.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (!content) return;
    const Vector2 current = content->AnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    content->SetAnchoredPosition(position);
    UpdateBounds();
}

// Pressing on a gliding content stops it, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !content_) return;
    UpdateBounds();
    // The pointer and the content are recorded together. OnDrag works from this pair rather than
    // adding up small steps, so the content stays under the pointer without drift.
    pointerStartLocal_ = ViewRect().InverseTransformPoint(data.position);
    contentStartPosition_ = content_->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || !IsActiveAndEnabled() || !content_) return;
    UpdateBounds();
    const Vector2 local = ViewRect().InverseTransformPoint(data.position);
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // The delta is taken from the present position, not from the drag's start, because the cached
    // bounds describe the content where it is now.
    const Vector2 offset = CalculateOffset(position - content_->AnchoredPosition());
    position += offset;
    // `position` now sits on the edge, and subtracting the rubber value lets it out again by less
    // than the pull. In a view 200 wide, a pull of 100 too far right has offset -100, and
    // subtracting about -43 leaves the content 43 past the edge.
    if (movementType == MovementType::Elastic) {
        const Vector2 viewSize = viewBounds_.Size();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewSize.y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !content_) return;
    UpdateBounds();
    Vector2 delta = data.scrollDelta;
    delta.y = -delta.y;  // the wheel turned up shows what lies above: the content moves down
    // When only one axis scrolls, the stronger part of the wheel's movement drives it: {3, -1}
    // becomes {0, 3} for a vertical list.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content_->AnchoredPosition() + delta * scrollSensitivity;
    // Only Clamped is held at the edge here; Elastic may go past it, and LateUpdate brings it
    // back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content_->AnchoredPosition());
    // Makes this frame's spring three times slower, so it does not fight the wheel. LateUpdate
    // clears it.
    scrolling_ = true;
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (!content) return;
    // Layout or other code may have changed the rectangles since the last event.
    UpdateBounds();
    const float dt = Time::UnscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    // During a drag OnDrag alone decides the position. A frame with no elapsed time moves nothing.
    if (!dragging_ && dt > 0 && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && AxisOf(offset, axis) != 0) {
                float speed = AxisOf(velocity_, axis);
                const float smoothTime = scrolling_ ? elasticity * 3.0f : elasticity;
                const float current = AxisOf(content->AnchoredPosition(), axis);
                // The target is worked out afresh each frame as the present position plus the
                // offset that remains; `speed` carries the spring's motion over to the next frame.
                AxisOf(position, axis) = SmoothDamp(current, current + AxisOf(offset, axis), speed, smoothTime, dt);
                // Ends the slow tail of the motion; a velocity that never became exactly zero
                // would keep requesting frames.
                if (std::abs(speed) < 1) speed = 0;
                AxisOf(velocity_, axis) = speed;
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second, whatever the frame
                // rate. With a rate of 0.25 and dt of 0.5 the factor is 0.5, so a speed of 800
                // drops to 400 and the content moves 200.
                AxisOf(velocity_, axis) *= std::pow(decelerationRate, dt);
                if (std::abs(AxisOf(velocity_, axis)) < 1) AxisOf(velocity_, axis) = 0;
                AxisOf(position, axis) += AxisOf(velocity_, axis) * dt;
            } else {
                AxisOf(velocity_, axis) = 0;
            }
        }
        // A glide that would leave the edge is cut off at it.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // prevPosition_ still holds the position last reported, so this has to run before
        // RefreshAfterMove overwrites it.
        const Vector2 newVelocity = (content->AnchoredPosition() - prevPosition_) / dt;
        // Blends over several frames so that one jerky frame does not set the throw: at dt 0.02
        // the weight is 0.2, and a jump from 0 to 500 gives 100. From dt 0.1 upwards the new speed
        // is taken whole.
        velocity_ = Vector2::Lerp(velocity_, newVelocity, std::min(1.0f, dt * 10.0f));
    }
    scrolling_ = false;
    RefreshAfterMove();
    // Gliding, springing back or dragged: the content moves on in the next frames.
    if (dragging_ || velocity_ != Vector2{} || offset != Vector2{}) FrameDemand::KeepRunning();
}

void ScrollRect::RefreshAfterMove() {
    RectTransform* content = content_.Get();
    if (!content) return;
    // Compares with the last reported state, so listeners hear of a change once, whichever path
    // caused it.
    if (viewBounds_ == prevViewBounds_ && contentBounds_ == prevContentBounds_ && content->AnchoredPosition() == prevPosition_)
        return;
    // Stored before the listeners run: if one of them moves the content, the next frame sees a
    // difference and reports that too.
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    prevPosition_ = content->AnchoredPosition();
    UpdateScrollbars();
    onValueChanged.Invoke(NormalizedPosition());
}

// Measures afresh without touching the cached bounds. With a view of 0 to 100 and content of -50
// to 250, this is 50 / (300 - 100) = 0.25.
float ScrollRect::NormalizedAxis(int axis) const {
    const Rect vr = ViewRect().LocalRect();
    const Bounds view{vr.Min(), vr.Max()};
    const Bounds content = ContentBoundsInView();
    const float contentSize = AxisOf(content.Size(), axis), viewSize = AxisOf(view.Size(), axis);
    // With nothing hidden there is no length to divide by, so the answer is one of the two ends.
    if (contentSize <= viewSize + 0.001f) return AxisOf(view.min, axis) > AxisOf(content.min, axis) + 0.001f ? 1.0f : 0.0f;
    return (AxisOf(view.min, axis) - AxisOf(content.min, axis)) / (contentSize - viewSize);
}

// The reverse of NormalizedAxis: with 200 hidden, 0.25 puts the content's min edge 50 before the
// view's. The value is not clamped, and the axis moves even when scrolling on it is switched off.
void ScrollRect::SetNormalizedAxis(float value, int axis) {
    RectTransform* content = content_.Get();
    if (!content) return;
    UpdateBounds();
    const float hidden = AxisOf(contentBounds_.Size(), axis) - AxisOf(viewBounds_.Size(), axis);
    const float wantedMin = AxisOf(viewBounds_.min, axis) - value * hidden;
    const float delta = wantedMin - AxisOf(contentBounds_.min, axis);
    // A tiny correction is dropped, and with it the stop below, so a running glide goes on.
    if (std::abs(delta) <= 0.01f) return;
    Vector2 p = content->AnchoredPosition();
    AxisOf(p, axis) += delta;
    content->SetAnchoredPosition(p);
    // Clears both axes: a position set by code or a scrollbar ends any glide.
    velocity_ = {};
    UpdateBounds();
}

Vector2 ScrollRect::NormalizedPosition() const { return {NormalizedAxis(0), NormalizedAxis(1)}; }
void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedAxis(p.x, 0);
    SetNormalizedAxis(p.y, 1);
}
float ScrollRect::HorizontalNormalizedPosition() const { return NormalizedAxis(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(v, 0); }
float ScrollRect::VerticalNormalizedPosition() const { return NormalizedAxis(1); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(v, 1); }

void ScrollRect::UpdateScrollbars() {
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = (axis == 0 ? hBar_ : vBar_).Get();
        if (!bar) continue;
        const float contentSize = AxisOf(contentBounds_.Size(), axis);
        // The handle shows the visible share: a view of 100 over content of 300 gives a third.
        // Empty content fills the whole bar.
        bar->SetSize(contentSize > 0 ? std::clamp(AxisOf(viewBounds_.Size(), axis) / contentSize, 0.0f, 1.0f) : 1.0f);
        // Notifying would come back through SetNormalizedAxis, which can move the content and end
        // its glide.
        bar->SetValueWithoutNotify(NormalizedAxis(axis));
    }
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    // The old bar is unbound first, so it no longer moves the content, and setting the same bar
    // again leaves a single binding. Passing null only detaches.
    if (Scrollbar* old = hBar_.Get()) old->onValueChanged -= Delegate<void(float)>::Bind(this, &ScrollRect::SetHorizontalNormalizedPosition);
    hBar_ = bar;
    if (bar) bar->onValueChanged += Delegate<void(float)>::Bind(this, &ScrollRect::SetHorizontalNormalizedPosition);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    if (Scrollbar* old = vBar_.Get()) old->onValueChanged -= Delegate<void(float)>::Bind(this, &ScrollRect::SetVerticalNormalizedPosition);
    vBar_ = bar;
    if (bar) bar->onValueChanged += Delegate<void(float)>::Bind(this, &ScrollRect::SetVerticalNormalizedPosition);
}

void ScrollRect::OnEnable() {
    UpdateBounds();
    // Gives the drag speed a current starting point instead of a position from before the object
    // was disabled.
    if (content_) prevPosition_ = content_->AnchoredPosition();
}

void ScrollRect::OnDisable() {
    // A drag cut short this way does not resume on enabling; OnDrag ignores events until a new
    // OnBeginDrag.
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::ApplyProperties(const nlohmann::json& properties) {
    PropertyReader p(properties, *this);
    // A path that cannot be resolved leaves the present reference in place, and Node has already
    // logged it. The other three references follow the same pattern.
    if (p.Has("content"))
        if (GameObject* go = p.Node("content")) content_ = &go->Rect();
    if (p.Has("viewport"))
        if (GameObject* go = p.Node("viewport")) viewport_ = &go->Rect();
    if (p.Has("horizontalScrollbar"))
        if (GameObject* go = p.Node("horizontalScrollbar")) SetHorizontalScrollbar(go->GetComponent<Scrollbar>());
    if (p.Has("verticalScrollbar"))
        if (GameObject* go = p.Node("verticalScrollbar")) SetVerticalScrollbar(go->GetComponent<Scrollbar>());
    horizontal = p.Bool("horizontal", horizontal);
    vertical = p.Bool("vertical", vertical);
    // By number, 0 is Unrestricted, 1 Elastic and 2 Clamped, following this list's order.
    movementType = p.Enum("movementType", movementType,
                          {{"Unrestricted", MovementType::Unrestricted}, {"Elastic", MovementType::Elastic},
                           {"Clamped", MovementType::Clamped}});
    elasticity = std::max(0.0f, p.Float("elasticity", elasticity));
    inertia = p.Bool("inertia", inertia);
    // A rate above 1 would make a glide speed up, and a negative one has no real power for a
    // fractional dt.
    decelerationRate = std::clamp(p.Float("decelerationRate", decelerationRate), 0.0f, 1.0f);
    scrollSensitivity = p.Float("scrollSensitivity", scrollSensitivity);
}

}  // namespace engine
