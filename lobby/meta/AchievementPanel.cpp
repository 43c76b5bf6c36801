/*
 * Runs the goals panel: Awake finds the widgets, then Start wires the toggles, loads the back bar
 * and shows the first list. Later toggle changes go through the same ShowListOfToggle, so the
 * visible list follows the toggles' own state.
 */
#include "lobby/meta/AchievementPanel.h"

#include "engine/GameObject.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/panels/UT_Helper.h"
#include "framework/sound/SoundManager.h"
#include "lobby/meta/MetaTopBar.h"

namespace lobby {

const framework::CtrlBinder<AchievementPanel>& AchievementPanel::Binder() {
    using P = AchievementPanel;
    static const auto binder = framework::CtrlBinder<P>("AchievementPanel", "Prefabs/UIPanel/AchievementPanel")
                                   .Node(&P::m_uiTransTopBarAddto, "TopBarAddto")
                                   .Node(&P::uiTransDaily, "Content/Daily")
                                   .Node(&P::uiTransWeekly, "Content/Weekly")
                                   .Toggled(&P::uiToggleDaily, "Content/Tabs/DailyToggle", &P::OnToggleChanged)
                                   .Toggled(&P::uiToggleWeekly, "Content/Tabs/WeeklyToggle", &P::OnToggleChanged);
    return binder;
}

engine::Ref<AchievementPanel>& AchievementPanel::instance() {
    static engine::Ref<AchievementPanel> live;
    return live;
}

void AchievementPanel::Awake() {
    instance() = this;
    Binder().FindObjs(*this, *gameObject());
}

// Relies on Awake having filled the widget pointers. The closing ShowListOfToggle sets the lists
// to match the toggles before the player touches either.
void AchievementPanel::Start() {
    Binder().InitUIEvent(*this);
    MetaTopBar::LoadBack(m_uiTransTopBarAddto, engine::Delegate<void()>::Bind(this, &AchievementPanel::OnClickBack));
    ShowListOfToggle();
}

void AchievementPanel::ShowListOfToggle() {
    // A missing toggle counts as off, so its list is hidden; with both toggles off neither list
    // shows.
    if (uiTransDaily) framework::UT_Helper::SetActive(uiTransDaily->gameObject(), uiToggleDaily && uiToggleDaily->IsOn());
    if (uiTransWeekly) framework::UT_Helper::SetActive(uiTransWeekly->gameObject(), uiToggleWeekly && uiToggleWeekly->IsOn());
}

// Both toggles report here, so the argument does not tell which one changed; it is ignored and
// both are read again.
void AchievementPanel::OnToggleChanged(bool) { ShowListOfToggle(); }

void AchievementPanel::OnClickBack() {
    framework::SoundManager::Instance()->TryPlayClickEffect();
    framework::UIManager::Instance()->Close(framework::UIPanelType::AchievementPanel, true);
}

}  // namespace lobby
