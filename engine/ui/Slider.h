#pragma once
// A value between `minValue` and `maxValue` (whole numbers only when `wholeNumbers`), shown by
// stretching `fillRect` and placing `handleRect` along the slider's direction. Pressing or
// dragging on it sets the value from the pointer's place in the handle's (or fill's) parent
// rectangle. Each change calls `onValueChanged(value)`, except through SetValueWithoutNotify.
#include "engine/Delegate.h"
#include "engine/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable,
               public IInitializePotentialDragHandler,
               public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    MulticastDelegate<void(float)> onValueChanged;

    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);
    float Value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float v);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction d);

    RectTransform* FillRect() const { return fill_.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handle_.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnMove(AxisEventData& data) override;

    // Reads "minValue", "maxValue", "wholeNumbers", "value", "direction", "fillRect" and
    // "handleRect" (node paths) besides the selectable's properties.
    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void OnEnable() override;

private:
    void Set(float v, bool sendCallback);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateDrag(Vector2 pointer);
    int Axis() const;
    bool Reversed() const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
};

}  // namespace engine
