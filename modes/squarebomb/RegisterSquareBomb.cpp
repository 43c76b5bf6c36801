#include "modes/squarebomb/RegisterSquareBomb.h"

#include "modes/frame/ModeRegistration.h"
#include "modes/squarebomb/GameCoreSquareBomb.h"
#include "modes/squarebomb/LC_CardSquareBomb.h"

namespace modes {

void RegisterSquareBomb() {
    RegisterRules<GameCoreSquareBomb>(data::GameMode::SquareBomb);
    RegisterComponent<LC_CardSquareBomb>("LC_CardSquareBomb");
    RegisterComponent<SquareBombModeUI>("SquareBombModeUI");
    RegisterViewBinder(SquareBombModeUICtrl_Base::Binder(), "Card/SquareBombModeUI");
}

}  // namespace modes
