/*
 * Makes Bomb Mode available to the game by registering its rules under the game mode, its card and
 * view under their component names, and its binder.
 */
#include "modes/bombmode/RegisterBombMode.h"

#include "modes/bombmode/GameCoreBombMode.h"
#include "modes/bombmode/LC_CardBombMode.h"
#include "framework/panels/BinderRegistry.h"
#include "modes/frame/ModeRegistration.h"

namespace modes {

void RegisterBombMode() {
    RegisterRules<GameCoreBombMode>(data::GameMode::BombMode);
    RegisterComponent<LC_CardBombMode>("LC_CardBombMode");
    RegisterComponent<BombModeModeUI>("BombModeModeUI");
    framework::BinderRegistry::Add(BombModeModeUICtrl_Base::Binder());
}

}  // namespace modes
