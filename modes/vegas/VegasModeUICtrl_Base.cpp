/*
 * Maps the view's widget members to child nodes by path, in one table that FindObjs applies to
 * whichever view calls it.
 */
#include "modes/vegas/VegasModeUICtrl_Base.h"

namespace modes {

const framework::CtrlBinder<VegasModeUICtrl_Base>& VegasModeUICtrl_Base::Binder() {
    using B = VegasModeUICtrl_Base;
    // Created once, on the first call, and shared by RegisterVegas and the views. The four
    // armatures are children of the player node, so moving the player carries them along.
    static const auto binder = framework::CtrlBinder<B>("VegasModeUICtrl_Base", "Prefabs/CardPageBoard/CardPage_Vegas")
                                   .Node(&B::_greenCell, "GreenCell")
                                   .Node(&B::_generateCellPos, "generateCellPos")
                                   .Node(&B::_stone, "Stone")
                                   .Node(&B::_hotel, "Hotel")
                                   .Node(&B::_player, "Player")
                                   .Node(&B::_playerBackArmature, "Player/PlayerBackArmature")
                                   .Node(&B::_playerRightArmature, "Player/PlayerRightArmature")
                                   .Node(&B::_playerFrontArmature, "Player/PlayerFrontArmature")
                                   .Node(&B::_playerLeftArmature, "Player/PlayerLeftArmature");
    return binder;
}

}  // namespace modes
