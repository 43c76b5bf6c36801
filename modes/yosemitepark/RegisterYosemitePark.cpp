#include "modes/yosemitepark/RegisterYosemitePark.h"

#include "modes/frame/ModeRegistration.h"
#include "modes/yosemitepark/GameCoreYosemitePark.h"
#include "modes/yosemitepark/LC_CardYosemitePark.h"
#include "modes/yosemitepark/YosemiteParkTips.h"

namespace modes {

void RegisterYosemitePark() {
    RegisterRules<GameCoreYosemitePark>(data::GameMode::YosemitePark);
    RegisterComponent<LC_CardYosemitePark>("LC_CardYosemitePark");
    RegisterComponent<YosemiteParkUI>("YosemiteParkUI");
    RegisterComponent<YosemiteParkTips>("YosemiteParkTips");
    RegisterViewBinder(YosemiteParkUICtrl_Base::Binder(), "Card/YosemiteParkUI");
}

}  // namespace modes
