/*
 * Ties the sapling's armature and the five grown stages to their child nodes by path, in one table
 * that FindObjs and InitUIEvent both go through.
 */
#include "modes/worldtree/WorldTreeModeUICtrl_Base.h"

namespace modes {

const framework::CtrlBinder<WorldTreeModeUICtrl_Base>& WorldTreeModeUICtrl_Base::Binder() {
    using B = WorldTreeModeUICtrl_Base;
    // Built once, on the first call, and shared afterwards.
    static const auto binder =
        framework::CtrlBinder<B>("WorldTreeModeUICtrl_Base", "Prefabs/CardPageBoard/CardPage_WorldTree")
            .Node(&B::_treeSmallArmature, "TreeSmallArmature")
            .Node(&B::_tree_2, "Tree_2")
            .Node(&B::_tree_3, "Tree_3")
            .Node(&B::_tree_4, "Tree_4")
            .Node(&B::_tree_5, "Tree_5")
            .Node(&B::_tree_6, "Tree_6");
    return binder;
}

}  // namespace modes
