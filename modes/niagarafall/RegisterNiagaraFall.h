#pragma once
namespace modes {

// The Niagara Fall mode: rules "GameCoreNiagaraFall", card "LC_CardNiagaraFall", view
// "NiagaraFallModeUI" and its binder.
void RegisterNiagaraFall();

}  // namespace modes
