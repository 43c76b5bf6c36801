#include "modes/gamblepoker/RegisterGamblePoker.h"

#include "modes/frame/ModeRegistration.h"
#include "modes/gamblepoker/GameCoreGamblePoker.h"
#include "modes/gamblepoker/LC_CardGamblePoker.h"

namespace modes {

void RegisterGamblePoker() {
    RegisterRules<GameCoreGamblePoker>(data::GameMode::GamblePoker);
    RegisterComponent<LC_CardGamblePoker>("LC_CardGamblePoker");
    RegisterComponent<GamblePokerModeUI>("GamblePokerModeUI");
    RegisterViewBinder(GamblePokerModeUICtrl_Base::Binder(), "Card/GamblePokerModeUI");
}

}  // namespace modes
