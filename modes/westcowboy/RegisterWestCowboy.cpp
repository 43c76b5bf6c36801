/*
 * Enters the West Cowboy rules under their game mode and three components under string names equal
 * to their class names, then adds the lasso rig's binder to the shared registry.
 */
#include "modes/westcowboy/RegisterWestCowboy.h"

#include "framework/panels/BinderRegistry.h"
#include "modes/frame/ModeRegistration.h"
#include "modes/westcowboy/GameCoreWestCowboy.h"
#include "modes/westcowboy/LC_CardCowBoy.h"
#include "modes/westcowboy/WestCowboyTips.h"

namespace modes {

void RegisterWestCowboy() {
    RegisterRules<GameCoreWestCowboy>(data::GameMode::WestCowboy);
    RegisterComponent<LC_CardCowBoy>("LC_CardCowBoy");
    RegisterComponent<CowBoyLassoaInfo>("CowBoyLassoaInfo");
    RegisterComponent<WestCowboyTips>("WestCowboyTips");
    framework::BinderRegistry::Add(CowBoyLassoaInfoCtrl_Base::Binder());
}

}  // namespace modes
