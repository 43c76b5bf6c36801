/*
 * Ties the rig's pointers to node paths in a table built on first use and shared by every rig.
 * Loop and rope both sit under the arm, so turning it swings them along, and a caught cell hangs
 * below the rope.
 */
#include "modes/westcowboy/CowBoyLassoaInfoCtrl_Base.h"

namespace modes {

const framework::CtrlBinder<CowBoyLassoaInfoCtrl_Base>& CowBoyLassoaInfoCtrl_Base::Binder() {
    using B = CowBoyLassoaInfoCtrl_Base;
    static const auto binder =
        framework::CtrlBinder<B>("CowBoyLassoaInfoCtrl_Base", "Prefabs/CardPageBoard/CardPage_WestCowboy")
            .Node(&B::_boy, "Boy")
            .Node(&B::_aimBuff, "AimBuff")
            .Node(&B::_judgeAngle, "JudgeAngle")
            .Node(&B::_cellStayAim, "CellStayAim")
            .Node(&B::_arm, "Arm")
            .Node(&B::_lassoFace, "Arm/LassoaLL/LassoFace")
            .Node(&B::_rope, "Arm/LassoaLL/Rope")
            .Node(&B::_ropeTopPoint, "Arm/LassoaLL/Rope/RopeTopPoint")
            .Node(&B::_lassoFace_X, "Arm/LassoaLL/Rope/LassoFace_X");
    return binder;
}

}  // namespace modes
