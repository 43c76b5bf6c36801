/*
 * Fills the bet screen's hooks with lobby functions, so that the screen reaches the top bar and
 * the shop without including lobby headers.
 */
#include "lobby/bet/RegisterBetScreenServices.h"

#include "lobby/main/TopBar.h"
#include "lobby/shop/ShopPanel.h"
#include "screens/bet/BetScreenHooks.h"

namespace lobby {

void RegisterBetScreenServices() {
    auto& hooks = screens::BetScreenHooks::Get();
    hooks.LoadTopBar = [](engine::GameObject* parent, std::function<void()> onBack) -> engine::RectTransform* {
        TopBar* bar = TopBar::LoadTopBar(parent, TopBar::TopBarType::Back, std::move(onBack));
        // The caller gets the chips text's rectangle, or null when no bar was loaded.
        return bar ? bar->ChipsTextRtf() : nullptr;
    };
    hooks.OpenChipsShop = [] { ShopPanel::OpenShopPanel(ShopType::Chip, {}); };
}

}  // namespace lobby
