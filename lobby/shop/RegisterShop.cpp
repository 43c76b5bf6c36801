/*
 * Registers the shop panel with its binder and hands two shop entry points to other parts of the
 * game: the purchase restore and the power-up shop.
 */
#include "lobby/shop/RegisterShop.h"

#include "engine/ComponentRegistry.h"
#include "framework/panels/BinderRegistry.h"
#include "lobby/shop/ShopPanel.h"
#include "screens/play/PlayScreenHooks.h"
#include "services/InAppPurchManager.h"

namespace lobby {

void RegisterShop() {
    engine::ComponentRegistry::Register<ShopPanel>("ShopPanel");
    framework::BinderRegistry::Add(ShopPanelCtrl_Base::Binder());

    // Restory is a static method, so the handler needs no open shop panel.
    services::InAppPurchManager::RestoreHandler() = &ShopPanel::Restory;
    screens::PlayScreenHooks::Get().OpenPowerUpShop = [](std::function<void()> onClosed) {
        ShopPanel::OpenShopPanel(ShopType::PowerUps, std::move(onClosed));
    };
}

}  // namespace lobby
