/*
 * Ties the member pointers of the Fly To Sky view to child nodes of the card prefab by path. The
 * binder is a function-local static, built on the first call and then shared by every later
 * caller.
 */
#include "modes/flytosky/FlyToSkyModeUICtrl_Base.h"

namespace modes {

const framework::CtrlBinder<FlyToSkyModeUICtrl_Base>& FlyToSkyModeUICtrl_Base::Binder() {
    using B = FlyToSkyModeUICtrl_Base;
    static const auto binder =
        framework::CtrlBinder<B>("FlyToSkyModeUICtrl_Base", "Prefabs/CardPageBoard/CardPage_FlyToSky")
            .Node(&B::_growArrowCellInfo, "GrowArrowCellInfo")
            .Node(&B::_growArrow_Cell, "GrowArrowCellInfo/GrowArrow_Cell")
            .Node(&B::_smallCell, "GrowArrowCellInfo/SmallCell")
            .Node(&B::_bigCell, "GrowArrowCellInfo/BigCell")
            .Node(&B::_growArrowList, "GrowArrowList")
            .Node(&B::_balloonArmature, "BalloonArmature");
    return binder;
}

}  // namespace modes
