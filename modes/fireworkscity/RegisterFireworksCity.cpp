/*
 * Makes the mode known to the framework by registering its rules under the game mode, its card and
 * view components under their names, and the binder that finds the view's widgets.
 */
#include "modes/fireworkscity/RegisterFireworksCity.h"

#include "modes/fireworkscity/GameCoreFireworksCity.h"
#include "modes/fireworkscity/LC_CardFireworksCity.h"
#include "framework/panels/BinderRegistry.h"
#include "modes/frame/ModeRegistration.h"

namespace modes {

void RegisterFireworksCity() {
    RegisterRules<GameCoreFireworksCity>(data::GameMode::FireworksCity);
    RegisterComponent<LC_CardFireworksCity>("LC_CardFireworksCity");
    RegisterComponent<FireworksCityOption>("FireworksCityOption");
    framework::BinderRegistry::Add(FireworksCityOptionCtrl_Base::Binder());
}

}  // namespace modes
