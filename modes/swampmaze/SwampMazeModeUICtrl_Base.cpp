/*
 * Builds the table that ties the view's widget members to child nodes by path. It holds pointers
 * to members rather than widgets, so one table serves every view: FindObjs passes in the view and
 * the game object to fill it from.
 */
#include "modes/swampmaze/SwampMazeModeUICtrl_Base.h"

namespace modes {

const framework::CtrlBinder<SwampMazeModeUICtrl_Base>& SwampMazeModeUICtrl_Base::Binder() {
    using B = SwampMazeModeUICtrl_Base;
    // Built on the first call and kept for later ones. The three boat pictures sit inside the
    // mask, so moving the mask node means changing four paths here.
    static const auto binder = framework::CtrlBinder<B>("SwampMazeModeUICtrl_Base", "Prefabs/CardPageBoard/CardPage_SwampMaze")
                                   .Node(&B::_hole, "Hole")
                                   .Node(&B::_arrow, "Arrow")
                                   .Node(&B::_arrowImage, "Arrow/ArrowImage")
                                   .Node(&B::_generateCellPos, "generateCellPos")
                                   .Node(&B::_boat, "Boat")
                                   .Node(&B::_boatIMask, "Boat/BoatIMask")
                                   .Node(&B::_boatImage, "Boat/BoatIMask/BoatImage")
                                   .Node(&B::_boatImage_HP2, "Boat/BoatIMask/BoatImage_HP2")
                                   .Node(&B::_boatImage_HP1, "Boat/BoatIMask/BoatImage_HP1")
                                   .Node(&B::_pacMan, "PacMan")
                                   .Node(&B::_pacManImage, "PacMan/PacManImage")
                                   .Node(&B::_pacManArmature, "PacMan/PacManArmature")
                                   .Node(&B::_vortexImage, "VortexImage")
                                   .Node(&B::_lostCard, "LostCard");
    return binder;
}

}  // namespace modes
