/*
 * Ties the mode's rules, card and view to their lookup keys and adds the view's binder; the view's
 * name equals kViewName, which the card passes to FindView.
 */
#include "modes/swampmaze/RegisterSwampMaze.h"

#include "framework/panels/BinderRegistry.h"
#include "modes/frame/ModeRegistration.h"
#include "modes/swampmaze/GameCoreSwampMaze.h"
#include "modes/swampmaze/LC_CardSwampMaze.h"

namespace modes {

void RegisterSwampMaze() {
    RegisterRules<GameCoreSwampMaze>(data::GameMode::SwampMaze);
    RegisterComponent<LC_CardSwampMaze>("LC_CardSwampMaze");
    RegisterComponent<SwampMazeModeUI>("SwampMazeModeUI");
    framework::BinderRegistry::Add(SwampMazeModeUICtrl_Base::Binder());
}

}  // namespace modes
