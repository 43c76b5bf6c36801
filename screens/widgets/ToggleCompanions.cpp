/*
 * Keeps objects' visibility in step with a toggle. The base class reads the toggle reference and
 * leaves the object references to each subclass's ReadObjects. Its Start subscribes to the toggle
 * and applies the state once, later changes arrive through OnToggled, and OnDestroy unsubscribes.
 */
#include "screens/widgets/ToggleCompanions.h"

#include "engine/ui/PropertyReader.h"
#include "framework/panels/UT_Helper.h"

namespace screens {

namespace {
engine::Ref<engine::GameObject> NodeAt(const nlohmann::json& properties, const engine::Component& owner, const char* key) {
    return engine::Ref<engine::GameObject>(engine::PropertyReader(properties, owner).Node(key));
}
}  // namespace

void ToggleCompanion::ApplyProperties(const nlohmann::json& properties) {
    // When no node is found, toggle keeps its value, which lets ToggleProcessBar::Start fall back
    // to its own object.
    if (engine::GameObject* node = engine::PropertyReader(properties, *this).Node("toggle"))
        toggle = node->GetComponent<engine::Toggle>();
    ReadObjects(properties);
}

void ToggleCompanion::Start() {
    if (engine::Toggle* watched = toggle.Get()) {
        watched->onValueChanged.Add(engine::Delegate<void(bool)>::Bind(this, &ToggleCompanion::OnToggled));
        // Remembers the toggle that was subscribed to, because the public toggle field may point
        // elsewhere by the time OnDestroy runs.
        listened_ = watched;
    }
    // The event reports only changes, so the initial state has to be applied by hand.
    OnValueChange();
}

void ToggleCompanion::OnDestroy() {
    if (engine::Toggle* watched = listened_.Get())
        watched->onValueChanged.Remove(engine::Delegate<void(bool)>::Bind(this, &ToggleCompanion::OnToggled));
}

void ToggleProcessBar::Start() {
    // Must come before the base Start, which subscribes to whatever toggle holds at that moment.
    if (!toggle) toggle = gameObject()->GetComponent<engine::Toggle>();
    ToggleCompanion::Start();
}

void ToggleProcessBar::ReadObjects(const nlohmann::json& properties) { linkObj = NodeAt(properties, *this, "linkObj"); }

void ToggleProcessBar::OnValueChange() {
    if (!toggle || !linkObj) return;
    framework::UT_Helper::SetActive(linkObj.Get(), IsOn());
}

void ToggleSwitchOnOff::ReadObjects(const nlohmann::json& properties) {
    onObj = NodeAt(properties, *this, "onObj");
    offObj = NodeAt(properties, *this, "offObj");
}

void ToggleSwitchOnOff::OnValueChange() {
    if (!toggle) return;
    framework::UT_Helper::SetActive(onObj.Get(), IsOn());
    framework::UT_Helper::SetActive(offObj.Get(), !IsOn());
}

void ToggleWithMoreGraphic::ReadObjects(const nlohmann::json& properties) {
    uiGmObjChecked = NodeAt(properties, *this, "uiGmObjChecked");
}

void ToggleWithMoreGraphic::OnValueChange() {
    if (!toggle || !uiGmObjChecked) return;
    framework::UT_Helper::SetActive(uiGmObjChecked.Get(), IsOn());
}

}  // namespace screens
