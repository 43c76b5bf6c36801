/*
 * Hands the mode's rules type, its two component types and the view's widget binder to the
 * registries, under the game mode or a name.
 */
#include "modes/liberty/RegisterLiberty.h"

#include "framework/panels/BinderRegistry.h"
#include "modes/frame/ModeRegistration.h"
#include "modes/liberty/GameCoreLiberty.h"
#include "modes/liberty/LC_CardLiberty.h"

namespace modes {

void RegisterLiberty() {
    RegisterRules<GameCoreLiberty>(data::GameMode::Liberty);
    RegisterComponent<LC_CardLiberty>("LC_CardLiberty");
    RegisterComponent<LibertyModeUI>("LibertyModeUI");
    framework::BinderRegistry::Add(LibertyModeUICtrl_Base::Binder());
}

}  // namespace modes
