/*
 * Turns a press on a shop row's buy button into a goods id. The layout supplies the base id and
 * the chooser, Start connects the button, and each click reads the chooser's current row.
 */
#include "lobby/meta/RowShopItem.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PropertyReader.h"
#include "framework/sound/SoundManager.h"
#include "lobby/meta/ShopChoose.h"

namespace lobby {

void RowShopItem::ApplyProperties(const nlohmann::json& properties) {
    engine::PropertyReader p(properties, *this);
    // The present value is the fallback, so a layout without the property keeps it.
    shopId = p.Int("shopId", shopId);
    if (p.Has("shopChoose"))
        if (engine::GameObject* go = p.Node("shopChoose")) shopChoose = go->GetComponent<ShopChoose>();
}

void RowShopItem::Start() {
    engine::GameObject* node = gameObject()->Find("BuyBtn");
    if (auto* button = node ? node->GetComponent<engine::Button>() : nullptr)
        button->onClick.Add(engine::Delegate<void()>::Bind(this, &RowShopItem::OnClickBuyBtn));
}

void RowShopItem::OnClickBuyBtn() {
    framework::SoundManager::Instance()->TryPlayClickEffect();
    // With shopId 10 and row 2 chosen the result is 12. Without a chooser the former shopIdEnd
    // stays.
    if (ShopChoose* chooser = shopChoose.Get()) shopIdEnd = chooser->currIndex + shopId;
}

}  // namespace lobby
