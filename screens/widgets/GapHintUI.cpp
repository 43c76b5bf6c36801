/*
 * Creates the hint and stores the caller's callbacks on it; from then on the animation drives
 * everything through the two messages registered in Awake.
 */
#include "screens/widgets/GapHintUI.h"

#include "engine/GameObject.h"
#include "engine/Layout.h"

namespace screens {

GapHintUI* GapHintUI::ShowRestAdsUICtrl(engine::GameObject* parent, std::function<void()> willOverShow,
                                        std::function<void()> overShow) {
    engine::GameObject* go = engine::Layout::Instantiate(resPath, parent);
    if (!go) return nullptr;
    // A layout that already carries the component keeps its own; otherwise one is added.
    auto* hint = go->GetOrAddComponent<GapHintUI>();
    hint->onWillOverShow = std::move(willOverShow);
    hint->onOverShow = std::move(overShow);
    return hint;
}

void GapHintUI::Awake() {
    AddMessageHandler("OnAnimWillEnd", [this](const std::string&) { OnAnimWillEnd(); });
    AddMessageHandler("OnAnimEnd", [this](const std::string&) { OnAnimEnd(); });
}

void GapHintUI::OnAnimWillEnd() {
    if (onWillOverShow) onWillOverShow();
}

void GapHintUI::OnAnimEnd() {
    // The callback runs before the removal is requested, so the hint is still there during it.
    if (onOverShow) onOverShow();
    engine::Object::Destroy(gameObject());
}

}  // namespace screens
