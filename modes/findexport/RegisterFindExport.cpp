/*
 * Makes the mode known to the framework by registering its rules under the game mode, its card and
 * view components under their names, and the view's widget binder.
 */
#include "modes/findexport/RegisterFindExport.h"

#include "modes/findexport/GameCoreFindExport.h"
#include "modes/findexport/LC_CardFindExport.h"
#include "framework/panels/BinderRegistry.h"
#include "modes/frame/ModeRegistration.h"

namespace modes {

void RegisterFindExport() {
    RegisterRules<GameCoreFindExport>(data::GameMode::FindExport);
    RegisterComponent<LC_CardFindExport>("LC_CardFindExport");
    RegisterComponent<FindExportModeUI>("FindExportModeUI");
    framework::BinderRegistry::Add(FindExportModeUICtrl_Base::Binder());
}

}  // namespace modes
