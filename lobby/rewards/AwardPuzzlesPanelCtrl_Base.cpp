/*
 * Ties the popup's two texts and its collect button to their layout paths, in one table built on
 * first use and shared by every popup.
 */
#include "lobby/rewards/AwardPuzzlesPanelCtrl_Base.h"

namespace lobby {

using Base = AwardPuzzlesPanelCtrl_Base;

const framework::CtrlBinder<Base>& Base::Binder() {
    static const auto binder =
        framework::CtrlBinder<Base>("AwardPuzzlesPanelCtrl_Base", "Prefabs/UIPanel/AwardPuzzlesPanel")
            .Node(&Base::_chipsAmount, "Content/reward/chipsAmount")
            .Node(&Base::_rewardDes, "Content/reward/RewardDes")
            .Click(&Base::_collectBtn, "Content/CollectBtn", &Base::OnCollectBtnClick);
    return binder;
}

}  // namespace lobby
