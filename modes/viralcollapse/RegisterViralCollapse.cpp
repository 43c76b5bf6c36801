/*
 * Registers the mode's rules under its game mode value, its card, view and tips demo under their
 * string names, and the view's widget binder, so that the framework can look them up when the mode
 * is used.
 */
#include "modes/viralcollapse/RegisterViralCollapse.h"

#include "framework/panels/BinderRegistry.h"
#include "modes/frame/ModeRegistration.h"
#include "modes/viralcollapse/GameCoreViralCollapse.h"
#include "modes/viralcollapse/LC_CardViralCollapse.h"
#include "modes/viralcollapse/ViralCollapseTips.h"

namespace modes {

void RegisterViralCollapse() {
    RegisterRules<GameCoreViralCollapse>(data::GameMode::ViralCollapse);
    RegisterComponent<LC_CardViralCollapse>("LC_CardViralCollapse");
    RegisterComponent<ViralCollapseModeUI>("ViralCollapseModeUI");
    RegisterComponent<ViralCollapseTips>("ViralCollapseTips");
    framework::BinderRegistry::Add(ViralCollapseModeUICtrl_Base::Binder());
}

}  // namespace modes
