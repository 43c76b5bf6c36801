/*
 * Makes the loading screen and the terms overlay known to the engine and fills the start-up hook
 * that opens the loading screen.
 */
#include "lobby/start/RegisterStart.h"

#include "engine/ComponentRegistry.h"
#include "framework/panels/BinderRegistry.h"
#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/startup/AppConst.h"
#include "framework/startup/AppStart.h"
#include "lobby/start/LoadingPanel.h"
#include "lobby/start/WelcomeUICtrl.h"

namespace lobby {
namespace {
constexpr float kLoadingSeconds = 10.0f;
constexpr float kDeveloperLoadingSeconds = 1.0f;
}  // namespace

void RegisterStart() {
    engine::ComponentRegistry::Register<LoadingPanel>("LoadingPanel");
    engine::ComponentRegistry::Register<WelcomeUICtrl>("WelcomeUICtrl");
    // WelcomeUICtrl has no binder to add, since it finds its nodes by path in its own Start.
    framework::BinderRegistry::Add(LoadingPanelCtrl_Base::Binder());

    auto& hooks = framework::AppStart::Hooks();
    hooks.OpenLoadingScreen = [](std::function<void()> finished) {
        const float wait = framework::AppConst::DeveloperTools() ? kDeveloperLoadingSeconds : kLoadingSeconds;
        // The empty progress test leaves the timer alone to end the bar. finished goes in as
        // onOverLoading, so it runs about 11 s after acceptance, or 2 s with the developer tools.
        LoadingPanel::ShowLoading(wait, {}, {}, std::move(finished));
    };
    // The lobby that follows the loading screen is filled by the lobby's own registration.
}

}  // namespace lobby
