#pragma once
// Base of the widgets the player works (buttons, toggles, sliders, scrollbars, input fields,
// dropdowns). It tracks hover, press and selection, and shows them on its target graphic with a
// colour-tint transition; while pressed the whole widget draws at `pressedScale` (95 % by
// default) about its pivot, and while not interactable it draws grey (when `disabledGrey`).
// A selectable is interactable when its own flag is set and no canvas group above says no; a
// non-interactable one ignores every notice (it still hides what lies behind it).
#include <nlohmann/json_fwd.hpp>

#include "engine/FrameDemand.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.85f, 0.85f, 0.85f, 1};  // with the grey look on top
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Own flag and every canvas group above allow interaction.
    bool IsInteractable() const;

    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition transition) { transition_ = transition; }
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; }
    Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }
    float PressedScale() const { return pressedScale_; }
    void SetPressedScale(float scale) { FrameDemand::Set(pressedScale_, scale); }
    bool DisabledGrey() const { return disabledGrey_; }
    void SetDisabledGrey(bool value) { FrameDemand::Set(disabledGrey_, value); }

    SelectionState CurrentState() const;
    bool IsPressed() const;
    bool IsHighlighted() const { return hovered_; }
    // Draw-time look of the widget's subtree (the UI system applies it). The "Within" forms take
    // what the canvas groups above allow, when the caller already knows it.
    float VisualScale() const { return VisualScaleWithin(GroupsAllow()); }
    bool DrawsGrey() const { return DrawsGreyWithin(GroupsAllow()); }
    float VisualScaleWithin(bool groupsInteractable) const;
    bool DrawsGreyWithin(bool groupsInteractable) const { return disabledGrey_ && !(interactable_ && groupsInteractable); }

    // Makes this the event system's selected object.
    void Select();

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;
    void OnMove(AxisEventData& data) override;

    // Reads "interactable", "transition", "targetGraphic" (node path, default the own object),
    // "normalColor", "highlightedColor", "pressedColor", "selectedColor", "disabledColor",
    // "colorMultiplier", "fadeDuration", "pressedScale", "disabledGrey".
    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    // Its Update only catches up with changes made elsewhere (which mark the frame dirty).
    Selectable() { AsksForItsFrames(); }
    bool GroupsAllow() const;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Shows the current state on the target graphic (instant: no fade).
    void RefreshTransition(bool instant);

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    Ref<Graphic> targetGraphic_;
    float pressedScale_ = 0.95f;
    bool disabledGrey_ = true;

    bool hovered_ = false;
    bool pointerDown_ = false;
    bool selected_ = false;
    SelectionState shownState_ = SelectionState::Normal;
    bool shownOnce_ = false;
};

}  // namespace engine
