/*
 * Ties the mode's rules class to its GameMode value, registers the card and view classes under
 * strings equal to their class names, and adds the view's binder to the registry.
 */
#include "modes/goldenbridge/RegisterGoldenBridge.h"

#include "framework/panels/BinderRegistry.h"
#include "modes/frame/ModeRegistration.h"
#include "modes/goldenbridge/GameCoreGoldenBridge.h"
#include "modes/goldenbridge/LC_CardGoldenBridge.h"

namespace modes {

void RegisterGoldenBridge() {
    RegisterRules<GameCoreGoldenBridge>(data::GameMode::GoldenBridge);
    RegisterComponent<LC_CardGoldenBridge>("LC_CardGoldenBridge");
    RegisterComponent<GoldenBridgeMode>("GoldenBridgeMode");
    framework::BinderRegistry::Add(GoldenBridgeModeCtrl_Base::Binder());
}

}  // namespace modes
