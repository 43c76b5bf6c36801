/*
 * Registers the mode's rules under GameMode::Vegas, its card and view components under the names
 * given here, and the view's widget binder.
 */
#include "modes/vegas/RegisterVegas.h"

#include "framework/panels/BinderRegistry.h"
#include "modes/frame/ModeRegistration.h"
#include "modes/vegas/GameCoreVegas.h"
#include "modes/vegas/LC_CardVegas.h"

namespace modes {

void RegisterVegas() {
    RegisterRules<GameCoreVegas>(data::GameMode::Vegas);
    RegisterComponent<LC_CardVegas>("LC_CardVegas");
    RegisterComponent<VegasModeUI>("VegasModeUI");
    framework::BinderRegistry::Add(VegasModeUICtrl_Base::Binder());
}

}  // namespace modes
