/*
 * Builds the table that ties each widget pointer of the view to a node path below the view, and
 * hands the same table to FindObjs, InitUIEvent and the mode's registration.
 */
#include "modes/goldenapple/GoldenAppleModeUICtrl_Base.h"

namespace modes {

const framework::CtrlBinder<GoldenAppleModeUICtrl_Base>& GoldenAppleModeUICtrl_Base::Binder() {
    using B = GoldenAppleModeUICtrl_Base;
    // Built on the first call and kept, so the returned reference stays valid.
    static const auto binder =
        framework::CtrlBinder<B>("GoldenAppleModeUICtrl_Base", "Prefabs/CardPageBoard/CardPage_GoldenApple")
            .Node(&B::_growTree, "GrowTree")
            .Node(&B::_fadeChangeAnim, "GrowTree/FadeChangeAnim")
            .Node(&B::_kettlePos, "KettlePos")
            .Node(&B::_kettleIcon, "KettlePos/KettleIcon")
            .Node(&B::_wateringTf, "WateringTf")
            .Node(&B::_wateringArmature, "WateringTf/WateringArmature");
    return binder;
}

}  // namespace modes
