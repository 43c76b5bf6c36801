#pragma once
// A row of the older chips, coin and keys shops: its buy button (the child "BuyBtn") plays the
// click sound and notes the chosen goods id, `shopIdEnd` = the chooser's row + `shopId`.
// Nothing is bought.
//
// Layout properties: "shopId", "shopChoose" (node path of the ShopChoose).
#include "engine/Component.h"
#include "engine/Object.h"

namespace lobby {

class ShopChoose;

class RowShopItem : public engine::Component {
public:
    int shopId = 0;
    int shopIdEnd = 0;
    engine::Ref<ShopChoose> shopChoose;

    void OnClickBuyBtn();

    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void Start() override;
};

}  // namespace lobby
