#pragma once
// The daily and weekly goals panel (layout "Prefabs/UIPanel/AchievementPanel"): a top bar with
// a back button and two lists, the one of the toggle that is on shown. Back closes the panel
// with its animation. Nothing in the game opens it.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"

namespace lobby {

class AchievementPanel : public framework::BasePanel {
public:
    static const framework::CtrlBinder<AchievementPanel>& Binder();
    // The live panel, set when it is created.
    static engine::Ref<AchievementPanel>& instance();

    std::vector<std::string> AchievementIcons;  // not read
    engine::RectTransform* m_uiTransTopBarAddto = nullptr;
    engine::RectTransform* uiTransDaily = nullptr;
    engine::RectTransform* uiTransWeekly = nullptr;
    engine::Toggle* uiToggleDaily = nullptr;
    engine::Toggle* uiToggleWeekly = nullptr;

    void OnEnter() {}
    void TestDrag() {}
    void OnToggleChanged(bool isOn);
    void OnClickBack();

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowListOfToggle();
};

}  // namespace lobby
