/*
 * Ties the view's widget pointers to the names of its child nodes, in a single table that FindObjs
 * and InitUIEvent use.
 */
#include "modes/viralcollapse/ViralCollapseModeUICtrl_Base.h"

namespace modes {

const framework::CtrlBinder<ViralCollapseModeUICtrl_Base>& ViralCollapseModeUICtrl_Base::Binder() {
    using B = ViralCollapseModeUICtrl_Base;
    // Built on the first call and shared by every view instance, so it holds member pointers, not
    // objects.
    static const auto binder =
        framework::CtrlBinder<B>("ViralCollapseModeUICtrl_Base", "Prefabs/CardPageBoard/CardPage_ViralCollapse")
            .Node(&B::_serumIcon, "SerumIcon")
            .Node(&B::_virusIcon, "VirusIcon")
            .Node(&B::_serumGetAnim, "SerumGetAnim")
            .Node(&B::_virusSourcesAnim, "VirusSourcesAnim")
            .Node(&B::_virusTextArmature, "VirusTextArmature")
            .Node(&B::_virusIconPos, "VirusIconPos");
    return binder;
}

}  // namespace modes
