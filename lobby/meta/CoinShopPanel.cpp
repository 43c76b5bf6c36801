/*
 * Binds the coin shop's widgets to its layout and opens the converter from its extra button.
 */
#include "lobby/meta/CoinShopPanel.h"

#include "framework/panels/UIManager.h"
#include "framework/panels/UIPanelType.h"
#include "framework/sound/SoundManager.h"
#include "lobby/meta/ConvertPanel.h"

namespace lobby {

const framework::CtrlBinder<CoinShopPanel>& CoinShopPanel::Binder() {
    using P = CoinShopPanel;
    // uiTransContent is inherited, so its member pointer has the base class's type and the widget
    // type is given explicitly.
    static const auto binder = framework::CtrlBinder<P>("CoinShopPanel", "Prefabs/UIPanel/CoinShop")
                                   .Node<engine::RectTransform>(&P::uiTransContent, "Content")
                                   .Click(&P::closeBtn, "Content/CloseBtn", &P::OnClickClose)
                                   .Click(&P::removeAdsBtn, "Content/RemoveAdsBtn", &P::OnClickRemoveAds)
                                   .Click(&P::convertBtn, "Content/ConvertBtn", &P::OnClickConvert);
    return binder;
}

void CoinShopPanel::OnClickConvert() {
    framework::SoundManager::Instance()->TryPlayClickEffect();
    // The converter is pushed as a panel without closing this shop here; EnsureComponent supplies
    // its ConvertPanel component.
    framework::UIManager::Instance()->PushPanel(framework::UIPanelType::Convert,
                                                framework::UIManager::EnsureComponent<ConvertPanel>());
}

}  // namespace lobby
