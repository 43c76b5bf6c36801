#include "modes/swampmaze/RegisterSwampMaze.h"

#include "modes/frame/ModeRegistration.h"
#include "modes/swampmaze/GameCoreSwampMaze.h"
#include "modes/swampmaze/LC_CardSwampMaze.h"

namespace modes {

void RegisterSwampMaze() {
    RegisterRules<GameCoreSwampMaze>(data::GameMode::SwampMaze);
    RegisterComponent<LC_CardSwampMaze>("LC_CardSwampMaze");
    RegisterComponent<SwampMazeModeUI>("SwampMazeModeUI");
    RegisterViewBinder(SwampMazeModeUICtrl_Base::Binder(), "Card/SwampMazeModeUI");
}

}  // namespace modes
