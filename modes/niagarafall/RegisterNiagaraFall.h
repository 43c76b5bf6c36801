#pragma once
namespace modes {

// The Niagara Fall mode: rules "GameCoreNiagaraFall", card "LC_CardNiagaraFall", view
// "NiagaraFallModeUI" and its binder, the falling stones "NiagaraBackAnimInfo" with theirs, and
// the tips demo "NiagaraFallTips".
void RegisterNiagaraFall();

}  // namespace modes
