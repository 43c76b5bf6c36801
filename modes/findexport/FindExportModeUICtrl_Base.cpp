/*
 * Ties five child names of the Find Export view to the members that FindObjs fills.
 */
#include "modes/findexport/FindExportModeUICtrl_Base.h"

namespace modes {

const framework::CtrlBinder<FindExportModeUICtrl_Base>& FindExportModeUICtrl_Base::Binder() {
    using B = FindExportModeUICtrl_Base;
    // Created once, on first use, for all views. The members differ in type (game objects, an
    // image, transforms), and Node takes each of them.
    static const auto binder = framework::CtrlBinder<B>("FindExportModeUICtrl_Base", "Prefabs/CardPageBoard/CardPage_FindExport")
                                   .Node(&B::_lcCellImage, "LcCellImage")
                                   .Node(&B::_arrowImage, "ArrowImage")
                                   .Node(&B::_lcCellImagePos, "LcCellImagePos")
                                   .Node(&B::_arrowPos, "ArrowPos")
                                   .Node(&B::_lostImage, "LostImage");
    return binder;
}

}  // namespace modes
