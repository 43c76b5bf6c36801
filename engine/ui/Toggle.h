#pragma once
// An on/off switch. A click flips it (a toggle group may refuse to switch the on toggle off);
// each change calls `onValueChanged(isOn)`, except through SetIsOnWithoutNotify. Its `graphic`
// (the check mark) is shown while on and hidden (faded to alpha 0) while off.
#include "engine/Delegate.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ToggleTransition { None, Fade };

    MulticastDelegate<void(bool)> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* CheckGraphic() const { return graphic_.Get(); }
    void SetCheckGraphic(Graphic* graphic);
    ToggleTransition GetToggleTransition() const { return toggleTransition_; }
    void SetToggleTransition(ToggleTransition t) { toggleTransition_ = t; }

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;

    // Reads "isOn", "group" (node path of the ToggleGroup), "graphic" (node path of the check
    // mark), "toggleTransition" besides the selectable's properties.
    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Set(bool value, bool sendCallback);
    void InternalToggle();
    void PlayEffect(bool instant);

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
};

}  // namespace engine
