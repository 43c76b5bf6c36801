#include "modes/diamondspark/RegisterDiamondsPark.h"

#include "modes/diamondspark/DiamondsParkTips.h"
#include "modes/diamondspark/GameCoreDiamondsPark.h"
#include "modes/diamondspark/LC_CardDiamondsPark.h"
#include "modes/frame/ModeRegistration.h"

namespace modes {

void RegisterDiamondsPark() {
    RegisterRules<GameCoreDiamondsPark>(data::GameMode::DiamondsPark);
    RegisterComponent<LC_CardDiamondsPark>("LC_CardDiamondsPark");
    RegisterComponent<DiamGrowInfo>("DiamGrowInfo");
    RegisterComponent<DiamondsParkTips>("DiamondsParkTips");
    RegisterViewBinder(DiamGrowInfoCtrl_Base::Binder(), "Card/CardBottom/DiamGrowInfo_0");
}

}  // namespace modes
