/*
 * Registers the mode's parts: the rules under the game mode, then the card, view and tips
 * components under their names, and the view's widget binder, which has to be added separately
 * from the view.
 */
#include "modes/yosemitepark/RegisterYosemitePark.h"

#include "framework/panels/BinderRegistry.h"
#include "modes/frame/ModeRegistration.h"
#include "modes/yosemitepark/GameCoreYosemitePark.h"
#include "modes/yosemitepark/LC_CardYosemitePark.h"
#include "modes/yosemitepark/YosemiteParkTips.h"

namespace modes {

void RegisterYosemitePark() {
    RegisterRules<GameCoreYosemitePark>(data::GameMode::YosemitePark);
    RegisterComponent<LC_CardYosemitePark>("LC_CardYosemitePark");
    RegisterComponent<YosemiteParkUI>("YosemiteParkUI");
    RegisterComponent<YosemiteParkTips>("YosemiteParkTips");
    framework::BinderRegistry::Add(YosemiteParkUICtrl_Base::Binder());
}

}  // namespace modes
