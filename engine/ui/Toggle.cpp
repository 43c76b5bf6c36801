/*
 * Clicks, submits and the setters meet in Set, which flips the state, lets the group react, fades
 * the check graphic and then notifies. The group calls back into Set on its other toggles, so the
 * order of steps there matters. Membership follows the enabled state: OnEnable registers and
 * OnDisable unregisters.
 */
#include "engine/ui/Toggle.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PropertyReader.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
    group_ = group;
    // An inactive toggle only remembers its group; OnEnable registers it later.
    if (group && IsActiveAndEnabled()) {
        group->Register(*this);
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    graphic_ = graphic;
    PlayEffect(true);
}

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) return;
    // Stored before the group is asked: AnyTogglesOn must no longer count this toggle when it goes
    // off, and must count it when it goes on, or the group would refuse to switch the previous one
    // off.
    isOn_ = value;
    ToggleGroup* group = group_.Get();
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // A group that may not be switched off keeps this toggle on when it was the last one.
        if (isOn_ || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            isOn_ = true;
            group->NotifyToggleOn(*this, sendCallback);
        }
    }
    PlayEffect(toggleTransition_ == ToggleTransition::None);
    // Sends the state after the group's say, so a refused switch-off reports true.
    if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::InternalToggle() {
    // Guards user input only; SetIsOn from code also works on a toggle that is not interactable.
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) { InternalToggle(); }

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::PlayEffect(bool instant) {
    if (Graphic* g = graphic_.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = group_.Get()) group->Register(*this);
    PlayEffect(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = group_.Get()) group->Unregister(*this);
    Selectable::OnDisable();
}

void Toggle::Start() { PlayEffect(true); }

void Toggle::ApplyProperties(const nlohmann::json& properties) {
    Selectable::ApplyProperties(properties);
    PropertyReader p(properties, *this);
    // Written directly, so loading neither notifies nor turns off other toggles.
    isOn_ = p.Bool("isOn", isOn_);
    if (p.Has("group"))
        if (GameObject* go = p.Node("group")) {
            if (auto* g = go->GetComponent<ToggleGroup>()) group_ = g;
            else p.Warn("group", "names a node without a ToggleGroup");
        }
    if (p.Has("graphic"))
        if (GameObject* go = p.Node("graphic")) graphic_ = go->GetComponent<Graphic>();
    toggleTransition_ = p.Enum("toggleTransition", toggleTransition_,
                               {{"None", ToggleTransition::None}, {"Fade", ToggleTransition::Fade}});
}

}  // namespace engine
