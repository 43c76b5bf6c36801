#pragma once
// Keeps at most one of its toggles on. With `allowSwitchOff` false one is always on: turning the
// on toggle off is refused, and when the group starts with none on the first toggle is switched
// on. Toggles join the group through Toggle::SetGroup (or their "group" property).
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    bool AnyTogglesOn() const;
    // The toggles that are on (active ones only).
    std::vector<Toggle*> ActiveToggles() const;
    // Turns every other toggle off (with or without their callbacks).
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    void SetAllTogglesOff(bool sendCallback = true);
    void EnsureValidState();

    // Reads "allowSwitchOff".
    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void Start() override;
    void OnEnable() override;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);

    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
