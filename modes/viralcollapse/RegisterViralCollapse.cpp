#include "modes/viralcollapse/RegisterViralCollapse.h"

#include "modes/frame/ModeRegistration.h"
#include "modes/viralcollapse/GameCoreViralCollapse.h"
#include "modes/viralcollapse/LC_CardViralCollapse.h"

namespace modes {

void RegisterViralCollapse() {
    RegisterRules<GameCoreViralCollapse>(data::GameMode::ViralCollapse);
    RegisterComponent<LC_CardViralCollapse>("LC_CardViralCollapse");
    RegisterComponent<ViralCollapseModeUI>("ViralCollapseModeUI");
    RegisterViewBinder(ViralCollapseModeUICtrl_Base::Binder(), "Card/SerumVirusMode");
}

}  // namespace modes
