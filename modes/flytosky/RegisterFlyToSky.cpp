/*
 * Makes the Fly To Sky mode known to the program by registering its rules under the game mode, its
 * card and view components by name, and the view's widget binder.
 */
#include "modes/flytosky/RegisterFlyToSky.h"

#include "modes/flytosky/GameCoreFlyToSky.h"
#include "modes/flytosky/LC_CardFlyToSky.h"
#include "framework/panels/BinderRegistry.h"
#include "modes/frame/ModeRegistration.h"

namespace modes {

void RegisterFlyToSky() {
    RegisterRules<GameCoreFlyToSky>(data::GameMode::FlyToSky);
    RegisterComponent<LC_CardFlyToSky>("LC_CardFlyToSky");
    RegisterComponent<FlyToSkyModeUI>("FlyToSkyModeUI");
    framework::BinderRegistry::Add(FlyToSkyModeUICtrl_Base::Binder());
}

}  // namespace modes
