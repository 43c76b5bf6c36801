/*
 * Makes the settings, rate and quit panels known to the component and binder registries and gives
 * the play screen its way into the settings.
 */
#include "lobby/settings/RegisterSettings.h"

#include "engine/ComponentRegistry.h"
#include "framework/panels/BinderRegistry.h"
#include "lobby/settings/QuitPanel.h"
#include "lobby/settings/RatePanel.h"
#include "lobby/settings/SettingPanel.h"
#include "screens/play/PlayScreenHooks.h"

namespace lobby {

void RegisterSettings() {
    engine::ComponentRegistry::Register<SettingPanel>("SettingPanel");
    engine::ComponentRegistry::Register<RatePanel>("RatePanel");
    engine::ComponentRegistry::Register<QuitPanel>("QuitPanel");
    // The settings and rate panels take their binders from their base classes, while QuitPanel
    // defines its own.
    framework::BinderRegistry::Add(SettingPanelCtrl_Base::Binder());
    framework::BinderRegistry::Add(RatePanelCtrl_Base::Binder());
    framework::BinderRegistry::Add(QuitPanel::Binder());

    screens::PlayScreenHooks::Get().OpenSettingsInRound = [] { SettingPanel::Open(SettingType::Game); };
}

}  // namespace lobby
