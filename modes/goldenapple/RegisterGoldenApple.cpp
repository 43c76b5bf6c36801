/*
 * Makes the mode known to the frame: the rules class under its GameMode value, the card and view
 * classes under their string names, and the view's widget binder.
 */
#include "modes/goldenapple/RegisterGoldenApple.h"

#include "framework/panels/BinderRegistry.h"
#include "modes/frame/ModeRegistration.h"
#include "modes/goldenapple/GameCoreGoldenApple.h"
#include "modes/goldenapple/LC_CardGoldenApple.h"

namespace modes {

void RegisterGoldenApple() {
    RegisterRules<GameCoreGoldenApple>(data::GameMode::GoldenApple);
    RegisterComponent<LC_CardGoldenApple>("LC_CardGoldenApple");
    RegisterComponent<GoldenAppleModeUI>("GoldenAppleModeUI");
    framework::BinderRegistry::Add(GoldenAppleModeUICtrl_Base::Binder());
}

}  // namespace modes
