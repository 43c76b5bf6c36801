#include "modes/worldtree/RegisterWorldTree.h"

#include "modes/frame/ModeRegistration.h"
#include "modes/worldtree/GameCoreWorldTree.h"
#include "modes/worldtree/LC_CardWorldTree.h"

namespace modes {

void RegisterWorldTree() {
    RegisterRules<GameCoreWorldTree>(data::GameMode::WorldTree);
    RegisterComponent<LC_CardWorldTree>("LC_CardWorldTree");
    RegisterComponent<WorldTreeModeUI>("WorldTreeModeUI");
    RegisterViewBinder(WorldTreeModeUICtrl_Base::Binder(), "Card/AddCellBoardTo/WorldTreeModeUI");
}

}  // namespace modes
