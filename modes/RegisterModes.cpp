#include "modes/RegisterModes.h"

#include "modes/devscenes/PathFinderScenes.h"
#include "modes/findexport/RegisterFindExport.h"
#include "modes/liberty/RegisterLiberty.h"
#include "modes/niagarafall/RegisterNiagaraFall.h"
#include "modes/slotscell/RegisterSlotsCell.h"
#include "modes/swampmaze/RegisterSwampMaze.h"
#include "modes/vegas/RegisterVegas.h"
#include "modes/viralcollapse/RegisterViralCollapse.h"
#include "modes/westcowboy/RegisterWestCowboy.h"
#include "modes/yosemitepark/RegisterYosemitePark.h"

namespace modes {

void RegisterModes() {
    // One line per mode family.
    PathFinderScenes::Register();
    RegisterSwampMaze();
    RegisterFindExport();
    RegisterVegas();
    RegisterLiberty();
    RegisterViralCollapse();
    RegisterNiagaraFall();
    RegisterYosemitePark();
    RegisterSlotsCell();
    RegisterWestCowboy();
}

}  // namespace modes
