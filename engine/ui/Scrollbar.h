#pragma once
// A bar whose handle shows a position (`value`, 0-1) and a visible fraction (`size`, 0-1) along
// its direction. Dragging the handle or pressing the bar moves the value; `numberOfSteps` > 1
// snaps it. Each change calls `onValueChanged(value)`. A scroll rect drives it and listens to it.
#include "engine/Delegate.h"
#include "engine/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Scrollbar : public Selectable,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    MulticastDelegate<void(float)> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float Size() const { return size_; }
    void SetSize(float s);
    int NumberOfSteps() const { return steps_; }
    void SetNumberOfSteps(int steps);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction d);
    RectTransform* HandleRect() const { return handle_.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

    // Reads "value", "size", "numberOfSteps", "direction", "handleRect" (node path) besides the
    // selectable's properties.
    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void OnEnable() override;

private:
    void Set(float v, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(Vector2 pointer);
    int Axis() const;
    bool Reversed() const;

    float value_ = 0.0f;
    float size_ = 0.2f;
    int steps_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> handle_;
    Vector2 grabOffset_{};
};

}  // namespace engine
