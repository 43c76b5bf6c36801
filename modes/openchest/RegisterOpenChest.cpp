#include "modes/openchest/RegisterOpenChest.h"

#include "framework/panels/BinderRegistry.h"
#include "modes/devscenes/ChestBoxTest.h"
#include "modes/frame/ModeRegistration.h"
#include "modes/openchest/BoxController.h"
#include "modes/openchest/GameCoreOpenChest.h"
#include "modes/openchest/LC_CardChest.h"

namespace modes {

void RegisterOpenChest() {
    RegisterRules<GameCoreOpenChest>(data::GameMode::OpenChest);
    RegisterComponent<LC_CardChest>("LC_CardChest");
    RegisterComponent<OpenChestModeUI>("OpenChestModeUI");
    RegisterViewBinder(OpenChestModeUICtrl_Base::Binder(), "Card/OpenChestModeUI");
    RegisterComponent<BoxController>("BoxController");
    RegisterComponent<ChestBoxTest>("ChestBoxTest");
    framework::BinderRegistry::Add(BoxCtrl_Base::Binder());
    RegisterViewBinder(BoxCtrl_Base::BoxReward_IC::Binder(), "Had_Box/BoxRewardList/BoxReward");
}

}  // namespace modes
