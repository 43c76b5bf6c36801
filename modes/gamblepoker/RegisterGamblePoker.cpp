/*
 * Enters the mode's rules, card, view and widget binder in their registries, which has to happen
 * before any of them is looked up by name.
 */
#include "modes/gamblepoker/RegisterGamblePoker.h"

#include "framework/panels/BinderRegistry.h"
#include "modes/frame/ModeRegistration.h"
#include "modes/gamblepoker/GameCoreGamblePoker.h"
#include "modes/gamblepoker/LC_CardGamblePoker.h"

namespace modes {

void RegisterGamblePoker() {
    RegisterRules<GameCoreGamblePoker>(data::GameMode::GamblePoker);
    RegisterComponent<LC_CardGamblePoker>("LC_CardGamblePoker");
    RegisterComponent<GamblePokerModeUI>("GamblePokerModeUI");
    framework::BinderRegistry::Add(GamblePokerModeUICtrl_Base::Binder());
}

}  // namespace modes
