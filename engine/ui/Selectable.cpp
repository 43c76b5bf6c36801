/*
 * Keeps hover, press and selection flags from pointer and selection notices, and derives one state
 * from them together with the interactable flag and the canvas groups. Each notice updates its
 * flag and then calls RefreshTransition, which compares the derived state with the one last shown
 * and fades the target graphic's colour when they differ. Update repeats that comparison for
 * changes that arrive without a notice.
 */
#include "engine/FrameDemand.h"
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PropertyReader.h"

namespace engine {
namespace {
// Scales alpha as well as the colour channels.
Color Multiply(Color c, float m) { return {c.r * m, c.g * m, c.b * m, c.a * m}; }
}  // namespace

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // Drops a press in progress, so enabling the widget again doesn't bring it back as pressed.
    if (!value) pointerDown_ = false;
    if (!value && gameObject())
        if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    RefreshTransition(false);
}

bool Selectable::GroupsAllow() const { return gameObject() && CanvasGroup::EffectOn(gameObject()).interactable; }

bool Selectable::IsInteractable() const { return interactable_ && GroupsAllow(); }

// The order of the tests sets the priority: Disabled beats everything, and Selected hides
// Highlighted. A press counts only while the pointer is over the widget; sliding off shows
// Selected if it holds the selection, and sliding back shows Pressed again.
Selectable::SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && hovered_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (hovered_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

bool Selectable::IsPressed() const { return IsActiveAndEnabled() && CurrentState() == SelectionState::Pressed; }

float Selectable::VisualScaleWithin(bool groupsInteractable) const {
    // Repeats the Pressed condition of CurrentState with the caller's group result in place of a
    // new lookup, so the two must be kept in step.
    const bool pressed = interactable_ && groupsInteractable && pointerDown_ && hovered_ && IsActiveAndEnabled();
    return pressed ? pressedScale_ : 1.0f;
}

void Selectable::Select() {
    if (EventSystem* es = EventSystem::Current()) es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerEnter(PointerEventData&) {
    // Recorded even while not interactable, so the right look appears once interaction is allowed
    // again.
    hovered_ = true;
    RefreshTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    RefreshTransition(false);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    hovered_ = true;  // a touch has no hover before its press
    Select();
    RefreshTransition(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without asking whether the widget is interactable, since a group may have disabled
    // it during the press and the flag would otherwise stay set.
    pointerDown_ = false;
    RefreshTransition(false);
}

void Selectable::OnSelect(BaseEventData&) {
    selected_ = true;
    RefreshTransition(false);
}

void Selectable::OnDeselect(BaseEventData&) {
    selected_ = false;
    RefreshTransition(false);
}

void Selectable::OnMove(AxisEventData&) {}

void Selectable::Awake() {
    // Keeps a target chosen earlier through SetTargetGraphic or the properties.
    if (!targetGraphic_) targetGraphic_ = gameObject()->GetComponent<Graphic>();
}

void Selectable::OnEnable() { RefreshTransition(true); }

void Selectable::OnDisable() {
    // Forgets all pointer and selection state, so the widget doesn't come back hovered or pressed
    // when it is enabled again.
    hovered_ = pointerDown_ = selected_ = false;
    RefreshTransition(true);
}

// A canvas group above may change interactability without telling the widget.
void Selectable::Update() {
    if (CurrentState() != shownState_) RefreshTransition(false);
}

void Selectable::RefreshTransition(bool instant) {
    const SelectionState state = CurrentState();
    // shownState_ starts as Normal, so without shownOnce_ a widget that begins in that state would
    // never receive its normal tint.
    const bool changed = !shownOnce_ || state != shownState_;
    shownState_ = state;
    shownOnce_ = true;
    // Comes before the transition test because the pressed scale and the grey look follow the
    // state even when the transition is None or there is no target graphic.
    if (changed) FrameDemand::MarkDirty();  // pressed scale, grey look, tint
    if (!changed || transition_ != Transition::ColorTint) return;
    Graphic* target = targetGraphic_.Get();
    if (!target) return;
    Color c = colors_.normalColor;
    switch (state) {
        case SelectionState::Normal: c = colors_.normalColor; break;
        case SelectionState::Highlighted: c = colors_.highlightedColor; break;
        case SelectionState::Pressed: c = colors_.pressedColor; break;
        case SelectionState::Selected: c = colors_.selectedColor; break;
        case SelectionState::Disabled: c = colors_.disabledColor; break;
    }
    target->CrossFadeColor(Multiply(c, colors_.colorMultiplier), instant ? 0.0f : colors_.fadeDuration, true, true);
}

void Selectable::ApplyProperties(const nlohmann::json& properties) {
    PropertyReader p(properties, *this);
    interactable_ = p.Bool("interactable", interactable_);
    transition_ = p.Enum("transition", transition_, {{"None", Transition::None}, {"ColorTint", Transition::ColorTint}});
    if (p.Has("targetGraphic"))
        if (GameObject* go = p.Node("targetGraphic")) targetGraphic_ = go->GetComponent<Graphic>();
    colors_.normalColor = p.Colour("normalColor", colors_.normalColor);
    colors_.highlightedColor = p.Colour("highlightedColor", colors_.highlightedColor);
    colors_.pressedColor = p.Colour("pressedColor", colors_.pressedColor);
    colors_.selectedColor = p.Colour("selectedColor", colors_.selectedColor);
    colors_.disabledColor = p.Colour("disabledColor", colors_.disabledColor);
    colors_.colorMultiplier = p.Float("colorMultiplier", colors_.colorMultiplier);
    // A negative duration becomes 0, which is also what an instant change passes.
    colors_.fadeDuration = std::max(0.0f, p.Float("fadeDuration", colors_.fadeDuration));
    pressedScale_ = p.Float("pressedScale", pressedScale_);
    disabledGrey_ = p.Bool("disabledGrey", disabledGrey_);
}

}  // namespace engine
