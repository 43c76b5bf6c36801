/*
 * Binds the chips shop's content, close and remove-ads widgets to its layout.
 */
#include "lobby/meta/ChipsShopPanel.h"

namespace lobby {

const framework::CtrlBinder<ChipsShopPanel>& ChipsShopPanel::Binder() {
    using P = ChipsShopPanel;
    // One binder serves every instance; the handlers named here come from RowShopPanel, as does
    // the content node.
    static const auto binder = framework::CtrlBinder<P>("ChipsShopPanel", "Prefabs/UIPanel/ChipsShop")
                                   .Node<engine::RectTransform>(&P::uiTransContent, "Content")
                                   .Click(&P::closeBtn, "Content/CloseBtn", &P::OnClickClose)
                                   .Click(&P::removeAdsBtn, "Content/RemoveAdsBtn", &P::OnClickRemoveAds);
    return binder;
}

}  // namespace lobby
