/*
 * Builds the table that ties the staircase, climber, icon and arrow pointers of the view to child
 * nodes by path, and returns that one table to every caller.
 */
#include "modes/goldenbridge/GoldenBridgeModeCtrl_Base.h"

namespace modes {

const framework::CtrlBinder<GoldenBridgeModeCtrl_Base>& GoldenBridgeModeCtrl_Base::Binder() {
    using B = GoldenBridgeModeCtrl_Base;
    // A function-local static is built on the first call, whichever caller comes first, and lives
    // until the program ends.
    static const auto binder =
        framework::CtrlBinder<B>("GoldenBridgeModeCtrl_Base", "Prefabs/CardPageBoard/CardPage_GoldenBridge")
            .Node(&B::_iconPosition, "IconPosition")
            .Node(&B::_uPIcon, "UPIcon")
            .Node(&B::_downIcon, "DownIcon")
            .Node(&B::_flag, "Flag")
            .Node(&B::_staircase, "Staircase")
            .Node(&B::_playerArmature, "PlayerArmature")
            .Node(&B::_aimImage, "AimImage")
            .Node(&B::_downArmature, "DownArmature")
            .Node(&B::_upArmature, "UpArmature");
    return binder;
}

}  // namespace modes
