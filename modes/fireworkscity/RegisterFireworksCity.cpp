#include "modes/fireworkscity/RegisterFireworksCity.h"

#include "modes/fireworkscity/GameCoreFireworksCity.h"
#include "modes/fireworkscity/LC_CardFireworksCity.h"
#include "modes/frame/ModeRegistration.h"

namespace modes {

void RegisterFireworksCity() {
    RegisterRules<GameCoreFireworksCity>(data::GameMode::FireworksCity);
    RegisterComponent<LC_CardFireworksCity>("LC_CardFireworksCity");
    RegisterComponent<FireworksCityOption>("FireworksCityOption");
    RegisterViewBinder(FireworksCityOptionCtrl_Base::Binder(), "Card/FireworksCityOption");
}

}  // namespace modes
