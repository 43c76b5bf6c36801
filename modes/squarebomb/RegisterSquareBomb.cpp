/*
 * Ties the mode's rules to a GameMode value, its card and view classes to string names, and adds
 * the view's node binder to the shared registry.
 */
#include "modes/squarebomb/RegisterSquareBomb.h"

#include "framework/panels/BinderRegistry.h"
#include "modes/frame/ModeRegistration.h"
#include "modes/squarebomb/GameCoreSquareBomb.h"
#include "modes/squarebomb/LC_CardSquareBomb.h"

namespace modes {

void RegisterSquareBomb() {
    RegisterRules<GameCoreSquareBomb>(data::GameMode::SquareBomb);
    RegisterComponent<LC_CardSquareBomb>("LC_CardSquareBomb");
    RegisterComponent<SquareBombModeUI>("SquareBombModeUI");
    framework::BinderRegistry::Add(SquareBombModeUICtrl_Base::Binder());
}

}  // namespace modes
