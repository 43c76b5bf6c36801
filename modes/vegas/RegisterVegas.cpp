#include "modes/vegas/RegisterVegas.h"

#include "modes/frame/ModeRegistration.h"
#include "modes/vegas/GameCoreVegas.h"
#include "modes/vegas/LC_CardVegas.h"

namespace modes {

void RegisterVegas() {
    RegisterRules<GameCoreVegas>(data::GameMode::Vegas);
    RegisterComponent<LC_CardVegas>("LC_CardVegas");
    RegisterComponent<VegasModeUI>("VegasModeUI");
    RegisterViewBinder(VegasModeUICtrl_Base::Binder(), "Card/VegasModeUI");
}

}  // namespace modes
