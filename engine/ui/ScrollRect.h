#pragma once
// A scroll view: `content` moves inside `viewport` (the own rectangle by default) when dragged,
// along the enabled axes. Movement types: Unrestricted, Elastic (the content may be pulled past
// its edges and springs back over `elasticity` seconds) and Clamped (never past the edges).
// After a drag the content keeps moving with its release velocity, slowing by
// `decelerationRate` per second (inertia). The wheel scrolls by `scrollSensitivity` times its
// movement. `normalizedPosition` is 0 at the left/bottom end and 1 at the right/top end;
// every change of position calls `onValueChanged(normalizedPosition)`. Linked scrollbars show the
// position and move it. Runs on unscaled time.
#include "engine/FrameDemand.h"
#include "engine/Delegate.h"
#include "engine/RectTransform.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    // Its LateUpdate asks for frames only while the content moves.
    ScrollRect() { AsksForItsFrames(); }

    MulticastDelegate<void(Vector2)> onValueChanged;

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    RectTransform* Viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;

    void SetHorizontalScrollbar(Scrollbar* bar);
    void SetVerticalScrollbar(Scrollbar* bar);

    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) {
        velocity_ = v;
        FrameDemand::KeepRunning();
    }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v);
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    // Reads "content", "viewport", "horizontalScrollbar", "verticalScrollbar" (node paths),
    // "horizontal", "vertical", "movementType", "elasticity", "inertia", "decelerationRate",
    // "scrollSensitivity".
    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 Size() const { return max - min; }
        Vector2 Center() const { return (min + max) * 0.5f; }
        bool operator==(const Bounds&) const = default;
    };
    RectTransform& ViewRect() const;
    void UpdateBounds();
    Bounds ContentBoundsInView() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedAxis(float value, int axis);
    float NormalizedAxis(int axis) const;
    void UpdateScrollbars();
    void RefreshAfterMove();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Ref<Scrollbar> hBar_;
    Ref<Scrollbar> vBar_;

    Bounds viewBounds_, contentBounds_;
    Bounds prevViewBounds_, prevContentBounds_;
    Vector2 prevPosition_{};
    Vector2 velocity_{};
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocal_{};
    Vector2 contentStartPosition_{};
};

}  // namespace engine
