#include "modes/hollywood/RegisterHollywood.h"

#include "modes/frame/ModeRegistration.h"
#include "modes/hollywood/GameCoreHollywood.h"
#include "modes/hollywood/LC_CardHollywood.h"

namespace modes {

void RegisterHollywood() {
    RegisterRules<GameCoreHollywood>(data::GameMode::Hollywood);
    RegisterComponent<LC_CardHollywood>("LC_CardHollywood");
    RegisterComponent<HollywoodModeUI>("HollywoodModeUI");
    RegisterViewBinder(HollywoodModeUICtrl_Base::Binder(), "Card/HollywoodModeUI");
    RegisterViewBinder(HollywoodModeUICtrl_Base::PlayerItem_IC::Binder(), "Card/HollywoodModeUI/ProgessItem/PlayerItem");
}

}  // namespace modes
