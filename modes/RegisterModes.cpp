/*
 * Gathers the registration of the mode families behind one call, so that a caller needs this
 * function alone and not each family's header. Every family keeps its own registration in its own
 * folder, and the list here is what ties them together. The calls take no arguments, run
 * unconditionally and follow one another in the order written.
 */
#include "modes/RegisterModes.h"

#include "modes/bombmode/RegisterBombMode.h"
#include "modes/devscenes/RegisterDevScenes.h"
#include "modes/diamondspark/RegisterDiamondsPark.h"
#include "modes/findexport/RegisterFindExport.h"
#include "modes/fireworkscity/RegisterFireworksCity.h"
#include "modes/flytosky/RegisterFlyToSky.h"
#include "modes/gamblepoker/RegisterGamblePoker.h"
#include "modes/goldenapple/RegisterGoldenApple.h"
#include "modes/goldenbridge/RegisterGoldenBridge.h"
#include "modes/hollywood/RegisterHollywood.h"
#include "modes/liberty/RegisterLiberty.h"
#include "modes/niagarafall/RegisterNiagaraFall.h"
#include "modes/openchest/RegisterOpenChest.h"
#include "modes/slotscell/RegisterSlotsCell.h"
#include "modes/squarebomb/RegisterSquareBomb.h"
#include "modes/swampmaze/RegisterSwampMaze.h"
#include "modes/vegas/RegisterVegas.h"
#include "modes/viralcollapse/RegisterViralCollapse.h"
#include "modes/westcowboy/RegisterWestCowboy.h"
#include "modes/whacamole/RegisterWhacaMole.h"
#include "modes/worldtree/RegisterWorldTree.h"
#include "modes/yosemitepark/RegisterYosemitePark.h"

namespace modes {

// Adding a family takes both an include above and a call here; with the include alone the code
// still compiles, but this function does not register the family.
void RegisterModes() {
    // One line per mode family.
    RegisterSwampMaze();
    RegisterFindExport();
    RegisterVegas();
    RegisterLiberty();
    RegisterViralCollapse();
    RegisterNiagaraFall();
    RegisterYosemitePark();
    RegisterSlotsCell();
    RegisterGoldenBridge();
    RegisterFireworksCity();
    RegisterDiamondsPark();
    RegisterWorldTree();
    RegisterSquareBomb();
    RegisterWhacaMole();
    RegisterOpenChest();
    RegisterGamblePoker();
    RegisterHollywood();
    RegisterBombMode();
    RegisterFlyToSky();
    RegisterGoldenApple();
    RegisterWestCowboy();
    RegisterDevScenes();
}

}  // namespace modes
