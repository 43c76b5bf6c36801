#pragma once
// Companions that show or hide objects with a toggle's state. Each applies the state when first
// shown and on every change of its toggle (it listens to the toggle itself); a companion whose
// references are missing does nothing.
//   ToggleProcessBar       linkObj shown while on (toggle: its own object's when not set)
//   ToggleSwitchOnOff      onObj shown while on, offObj while off
//   ToggleWithMoreGraphic  uiGmObjChecked shown while on
#include "engine/GameObject.h"
#include "engine/ui/Toggle.h"

namespace screens {

// The part the three share: the toggle reference and the listening.
class ToggleCompanion : public engine::Component {
public:
    engine::Ref<engine::Toggle> toggle;

    virtual void OnValueChange() = 0;
    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void Start() override;
    void OnDestroy() override;
    virtual void ReadObjects(const nlohmann::json& properties) = 0;
    bool IsOn() const { return toggle && toggle->IsOn(); }

private:
    void OnToggled(bool) { OnValueChange(); }
    engine::Ref<engine::Toggle> listened_;
};

class ToggleProcessBar : public ToggleCompanion {
public:
    engine::Ref<engine::GameObject> linkObj;
    void OnValueChange() override;

protected:
    void Start() override;
    void ReadObjects(const nlohmann::json& properties) override;
};

class ToggleSwitchOnOff : public ToggleCompanion {
public:
    engine::Ref<engine::GameObject> onObj;
    engine::Ref<engine::GameObject> offObj;
    void OnValueChange() override;

protected:
    void ReadObjects(const nlohmann::json& properties) override;
};

class ToggleWithMoreGraphic : public ToggleCompanion {
public:
    engine::Ref<engine::GameObject> uiGmObjChecked;
    void OnValueChange() override;

protected:
    void ReadObjects(const nlohmann::json& properties) override;
};

}  // namespace screens
