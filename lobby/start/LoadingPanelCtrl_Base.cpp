/*
 * Maps the loading screen's four widget fields to their layout paths, in a table built once and
 * shared by its panels.
 */
#include "lobby/start/LoadingPanelCtrl_Base.h"

namespace lobby {

const framework::CtrlBinder<LoadingPanelCtrl_Base>& LoadingPanelCtrl_Base::Binder() {
    using Self = LoadingPanelCtrl_Base;
    static const auto binder = framework::CtrlBinder<Self>("LoadingPanelCtrl_Base", "Prefabs/UIPanel/LoadingPanel")
                                   .Node(&Self::_bg, "Bg")
                                   .Node(&Self::_loadingBar_fill, "Bg/loadingBar_bg/loadingBar_fill")
                                   .Node(&Self::_num_Text, "Bg/Num_Text")
                                   .Node(&Self::_loading, "Bg/Loading");
    return binder;
}

}  // namespace lobby
