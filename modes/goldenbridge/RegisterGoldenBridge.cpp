#include "modes/goldenbridge/RegisterGoldenBridge.h"

#include "modes/frame/ModeRegistration.h"
#include "modes/goldenbridge/GameCoreGoldenBridge.h"
#include "modes/goldenbridge/LC_CardGoldenBridge.h"

namespace modes {

void RegisterGoldenBridge() {
    RegisterRules<GameCoreGoldenBridge>(data::GameMode::GoldenBridge);
    RegisterComponent<LC_CardGoldenBridge>("LC_CardGoldenBridge");
    RegisterComponent<GoldenBridgeMode>("GoldenBridgeMode");
    RegisterViewBinder(GoldenBridgeModeCtrl_Base::Binder(), "Card/GoldenBridgeMode");
}

}  // namespace modes
