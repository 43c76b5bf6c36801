/*
 * Enters the Whac-a-Mole rules under their game mode and its card and view under string names
 * equal to their class names, then adds the view's binder.
 */
#include "modes/whacamole/RegisterWhacaMole.h"

#include "framework/panels/BinderRegistry.h"
#include "modes/frame/ModeRegistration.h"
#include "modes/whacamole/GameCoreWhacaMole.h"
#include "modes/whacamole/LC_CardWhacaMole.h"

namespace modes {

void RegisterWhacaMole() {
    RegisterRules<GameCoreWhacaMole>(data::GameMode::WhacaMole);
    RegisterComponent<LC_CardWhacaMole>("LC_CardWhacaMole");
    RegisterComponent<WhacaMoleModeUI>("WhacaMoleModeUI");
    framework::BinderRegistry::Add(WhacaMoleModeUICtrl_Base::Binder());
}

}  // namespace modes
