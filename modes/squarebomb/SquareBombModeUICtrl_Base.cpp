/*
 * Maps the view's widget fields to node paths below its prefab, in a single table that is built on
 * the first call and shared afterwards; FindObjs uses it to fill the fields of one view.
 */
#include "modes/squarebomb/SquareBombModeUICtrl_Base.h"

namespace modes {

const framework::CtrlBinder<SquareBombModeUICtrl_Base>& SquareBombModeUICtrl_Base::Binder() {
    using B = SquareBombModeUICtrl_Base;
    static const auto binder =
        framework::CtrlBinder<B>("SquareBombModeUICtrl_Base", "Prefabs/CardPageBoard/CardPage_SquareBomb")
            .Node(&B::_bombArmature, "BombArmature")
            .Node(&B::_firingBombArmature, "FiringBombMask/FiringBombArmature")
            .Node(&B::_progessInfo, "ProgessBG/ProgessInfo")
            .Node(&B::_gunsightTf, "GunsightTf")
            .Node(&B::_gunsightImage, "GunsightTf/GunsightImage");
    return binder;
}

}  // namespace modes
