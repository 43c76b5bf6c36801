#include "modes/RegisterModes.h"

#include "modes/devscenes/PathFinderScenes.h"
#include "modes/findexport/RegisterFindExport.h"
#include "modes/slotscell/RegisterSlotsCell.h"
#include "modes/swampmaze/RegisterSwampMaze.h"
#include "modes/vegas/RegisterVegas.h"

namespace modes {

void RegisterModes() {
    // One line per mode family.
    PathFinderScenes::Register();
    RegisterSwampMaze();
    RegisterFindExport();
    RegisterVegas();
    RegisterSlotsCell();
}

}  // namespace modes
