/*
 * Builds, on first use, the one table that ties the inherited content node and close button to
 * their layout paths; Bind and Wire both read it.
 */
#include "lobby/meta/KeysShopPanel.h"

namespace lobby {

const framework::CtrlBinder<KeysShopPanel>& KeysShopPanel::Binder() {
    using P = KeysShopPanel;
    static const auto binder = framework::CtrlBinder<P>("KeysShopPanel", "Prefabs/UIPanel/KeysShop")
                                   .Node<engine::RectTransform>(&P::uiTransContent, "Content")
                                   .Click(&P::closeBtn, "Content/CloseBtn", &P::OnClickClose);
    return binder;
}

}  // namespace lobby
