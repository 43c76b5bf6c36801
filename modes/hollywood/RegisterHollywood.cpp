/*
 * Ties the Hollywood rules to their GameMode value, registers the card and view components under
 * their class names, and adds the view's binder to the registry.
 */
#include "modes/hollywood/RegisterHollywood.h"

#include "framework/panels/BinderRegistry.h"
#include "modes/frame/ModeRegistration.h"
#include "modes/hollywood/GameCoreHollywood.h"
#include "modes/hollywood/LC_CardHollywood.h"

namespace modes {

void RegisterHollywood() {
    RegisterRules<GameCoreHollywood>(data::GameMode::Hollywood);
    RegisterComponent<LC_CardHollywood>("LC_CardHollywood");
    RegisterComponent<HollywoodModeUI>("HollywoodModeUI");
    framework::BinderRegistry::Add(HollywoodModeUICtrl_Base::Binder());
}

}  // namespace modes
