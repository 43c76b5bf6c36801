#include "modes/westcowboy/RegisterWestCowboy.h"

#include "modes/frame/ModeRegistration.h"
#include "modes/westcowboy/GameCoreWestCowboy.h"
#include "modes/westcowboy/LC_CardCowBoy.h"
#include "modes/westcowboy/WestCowboyTips.h"

namespace modes {

void RegisterWestCowboy() {
    RegisterRules<GameCoreWestCowboy>(data::GameMode::WestCowboy);
    RegisterComponent<LC_CardCowBoy>("LC_CardCowBoy");
    RegisterComponent<CowBoyLassoaInfo>("CowBoyLassoaInfo");
    RegisterComponent<WestCowboyTips>("WestCowboyTips");
    RegisterViewBinder(CowBoyLassoaInfoCtrl_Base::Binder(), "Card/CardBottom/CowBoyLassoaInfo");
}

}  // namespace modes
