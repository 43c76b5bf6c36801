/*
 * Makes the mode known by name: its rules under the game mode, then its component types.
 */
#include "modes/diamondspark/RegisterDiamondsPark.h"

#include "modes/diamondspark/DiamondsParkTips.h"
#include "modes/diamondspark/GameCoreDiamondsPark.h"
#include "modes/diamondspark/LC_CardDiamondsPark.h"
#include "framework/panels/BinderRegistry.h"
#include "modes/frame/ModeRegistration.h"

namespace modes {

void RegisterDiamondsPark() {
    RegisterRules<GameCoreDiamondsPark>(data::GameMode::DiamondsPark);
    RegisterComponent<LC_CardDiamondsPark>("LC_CardDiamondsPark");
    RegisterComponent<DiamGrowInfo>("DiamGrowInfo");
    RegisterComponent<DiamondsParkTips>("DiamondsParkTips");
    // The counter finds its widgets through a binder, so that is added as well; the card and the
    // tips add none here.
    framework::BinderRegistry::Add(DiamGrowInfoCtrl_Base::Binder());
}

}  // namespace modes
