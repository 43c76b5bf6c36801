/*
 * Ties widget members to their paths in the layout and buttons to virtual click handlers. A static
 * binder table lists member, path and handler; Awake applies it in two passes, first finding the
 * objects, then wiring the clicks. Both classes follow this pattern and differ in their watch
 * button.
 */
#include "services/EarnChipsPanelCtrl_Base.h"

namespace services {

const framework::CtrlBinder<EarnChipsPanelCtrl_Base>& EarnChipsPanelCtrl_Base::Binder() {
    using Self = EarnChipsPanelCtrl_Base;
    // Built on the first call and then shared by every instance: the entries are member pointers,
    // not object addresses, so one table serves any panel of this class.
    static const auto binder = framework::CtrlBinder<Self>("EarnChipsPanelCtrl_Base", "Prefabs/UIPanel/EarnChipsPanel")
                                   .Node(&Self::_content, "Content")
                                   .Click(&Self::_close, "Content/Close", &Self::OnCloseClick)
                                   .Node(&Self::_appList, "Content/Install/AppList")
                                   .Node(&Self::_noInstall, "Content/Install/NoInstall")
                                   .Click(&Self::_watchAd, "Content/WatchAd/WatchAd", &Self::OnWatchAdClick);
    return binder;
}

void EarnChipsPanelCtrl_Base::Awake() {
    // Must run before InitUIEvent, which gets no game object to search and depends on the button
    // members already being filled.
    FindObjs();
    InitUIEvent();
}

const framework::CtrlBinder<AdEarnUICtrl_Base>& AdEarnUICtrl_Base::Binder() {
    using Self = AdEarnUICtrl_Base;
    static const auto binder = framework::CtrlBinder<Self>("AdEarnUICtrl_Base", "")
                                   .Node(&Self::_content, "Content")
                                   .Click(&Self::_close, "Content/Close", &Self::OnCloseClick)
                                   .Node(&Self::_appList, "Content/Install/AppList")
                                   .Node(&Self::_noInstall, "Content/Install/NoInstall")
                                   .Click(&Self::_watch, "Content/Watch", &Self::OnWatchClick);
    return binder;
}

void AdEarnUICtrl_Base::Awake() {
    Binder().FindObjs(*this, *gameObject());
    Binder().InitUIEvent(*this);
}

}  // namespace services
