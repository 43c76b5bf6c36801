#include "modes/openchest/RegisterOpenChest.h"

#include "modes/frame/ModeRegistration.h"
#include "modes/openchest/GameCoreOpenChest.h"
#include "modes/openchest/LC_CardChest.h"

namespace modes {

void RegisterOpenChest() {
    RegisterRules<GameCoreOpenChest>(data::GameMode::OpenChest);
    RegisterComponent<LC_CardChest>("LC_CardChest");
    RegisterComponent<OpenChestModeUI>("OpenChestModeUI");
    RegisterViewBinder(OpenChestModeUICtrl_Base::Binder(), "Card/OpenChestModeUI");
}

}  // namespace modes
