/*
 * Registers what the mode needs to be created by mode or by name: its rules, four component types
 * and two widget binders. The component names are plain strings, so renaming a class leaves its
 * registered name unchanged until the string is edited too.
 */
#include "modes/niagarafall/RegisterNiagaraFall.h"

#include "framework/panels/BinderRegistry.h"
#include "modes/frame/ModeRegistration.h"
#include "modes/niagarafall/GameCoreNiagaraFall.h"
#include "modes/niagarafall/LC_CardNiagaraFall.h"
#include "modes/niagarafall/NiagaraBackAnimInfo.h"
#include "modes/niagarafall/NiagaraFallTips.h"

namespace modes {

void RegisterNiagaraFall() {
    RegisterRules<GameCoreNiagaraFall>(data::GameMode::NiagaraFall);
    RegisterComponent<LC_CardNiagaraFall>("LC_CardNiagaraFall");
    RegisterComponent<NiagaraFallModeUI>("NiagaraFallModeUI");
    RegisterComponent<NiagaraBackAnimInfo>("NiagaraBackAnimInfo");
    RegisterComponent<NiagaraFallTips>("NiagaraFallTips");
    framework::BinderRegistry::Add(NiagaraFallModeUICtrl_Base::Binder());
    framework::BinderRegistry::Add(BackAnimInfoCtrl_Base::Binder());
}

}  // namespace modes
