#include "modes/niagarafall/RegisterNiagaraFall.h"

#include "modes/frame/ModeRegistration.h"
#include "modes/niagarafall/GameCoreNiagaraFall.h"
#include "modes/niagarafall/LC_CardNiagaraFall.h"

namespace modes {

void RegisterNiagaraFall() {
    RegisterRules<GameCoreNiagaraFall>(data::GameMode::NiagaraFall);
    RegisterComponent<LC_CardNiagaraFall>("LC_CardNiagaraFall");
    RegisterComponent<NiagaraFallModeUI>("NiagaraFallModeUI");
    RegisterViewBinder(NiagaraFallModeUICtrl_Base::Binder(), "Card/NiagaraFallModeUI");
}

}  // namespace modes
