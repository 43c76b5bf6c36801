/*
 * Makes the mode's rules, card, view and chest-box widget known to the framework's registries. The
 * rules are tied to GameMode::OpenChest, the components to string names. Taking the view's binder
 * here also builds it, if nothing has used it yet.
 */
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
    framework::BinderRegistry::Add(OpenChestModeUICtrl_Base::Binder());
    RegisterComponent<BoxController>("BoxController");
    RegisterComponent<ChestBoxTest>("ChestBoxTest");
    framework::BinderRegistry::Add(BoxCtrl_Base::Binder());
}

}  // namespace modes
