/*
 * Registers the mode's parts: the rules under the game mode, the card and view components under
 * their names, and the view's widget binder.
 */
#include "modes/worldtree/RegisterWorldTree.h"

#include "framework/panels/BinderRegistry.h"
#include "modes/frame/ModeRegistration.h"
#include "modes/worldtree/GameCoreWorldTree.h"
#include "modes/worldtree/LC_CardWorldTree.h"

namespace modes {

void RegisterWorldTree() {
    RegisterRules<GameCoreWorldTree>(data::GameMode::WorldTree);
    RegisterComponent<LC_CardWorldTree>("LC_CardWorldTree");
    RegisterComponent<WorldTreeModeUI>("WorldTreeModeUI");
    framework::BinderRegistry::Add(WorldTreeModeUICtrl_Base::Binder());
}

}  // namespace modes
