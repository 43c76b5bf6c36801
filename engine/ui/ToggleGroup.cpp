/*
 * Holds references to the registered toggles and enforces the one-on rule by calling their
 * setters. Those setters call back into the group through Toggle::Set, so its methods must cope
 * with being re-entered. Registration order matters, because EnsureValidState favours the earliest
 * toggle.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/PropertyReader.h"
#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle& toggle) {
    // Drops references that have gone empty; the check below then keeps a toggle that registers
    // twice to one entry.
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& t) { return t.Get() == &toggle; }))
        toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.Get() == &toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_)
        if (t && t->IsOn()) out.push_back(t.Get());
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // Callbacks may register or unregister toggles, which would invalidate a loop over toggles_
    // itself. The given toggle must already be on, otherwise the last of the others would refuse
    // to go off.
    const std::vector<Ref<Toggle>> snapshot = toggles_;
    for (const auto& t : snapshot) {
        if (!t || t.Get() == &toggle) continue;
        if (sendCallback) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool oldAllow = allowSwitchOff_;
    // Without this the last toggle on would switch itself back on in Toggle::Set.
    allowSwitchOff_ = true;
    const std::vector<Ref<Toggle>> snapshot = toggles_;
    for (const auto& t : snapshot) {
        if (!t) continue;
        if (sendCallback) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = oldAllow;
}

void ToggleGroup::EnsureValidState() {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) {
        toggles_.front()->SetIsOn(true);
        return;
    }
    // More than one on: keep the first.
    const auto on = ActiveToggles();
    // If the second and fourth toggles are on, the second stays and the fourth goes off.
    if (on.size() > 1) NotifyToggleOn(*on.front());
}

void ToggleGroup::Start() { EnsureValidState(); }

void ToggleGroup::OnEnable() {}

void ToggleGroup::ApplyProperties(const nlohmann::json& properties) {
    PropertyReader p(properties, *this);
    allowSwitchOff_ = p.Bool("allowSwitchOff", allowSwitchOff_);
}

}  // namespace engine
