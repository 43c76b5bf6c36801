#pragma once
// One card skin of the skin shop (layout "Prefabs/SkinShopItem"): its icon, its price in
// thousands ("2.5k") and one of four marks: buy (not owned), activate (owned, not in use), in
// use, or find in game (not for sale). Activating makes the skin the selected one and saves.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/panels/CtrlBinder.h"

namespace lobby {

class SkinShopItem : public engine::Component {
public:
    enum class ESkinItemState { None = 0, ToBuy = 1, ToActive = 2, Selected = 3, FindInGame = 4 };
    static constexpr int kDefaultSkin = 100;
    static constexpr int kUnknownPrice = 999999;

    static const framework::CtrlBinder<SkinShopItem>& Binder();

    engine::Image* uiImage_icon = nullptr;
    engine::GameObject* uiGmObj_buy = nullptr;
    engine::GameObject* uiGmObj_active = nullptr;
    engine::GameObject* uiGmObj_selected = nullptr;
    engine::GameObject* uiGmObj_findInGame = nullptr;
    engine::Text* uiText_price = nullptr;
    engine::Button* buyBtn = nullptr;
    engine::Button* activeBtn = nullptr;

    // The state a skin shows for its price, whether it is owned and the selected skin.
    static ESkinItemState StateFor(int skinId, int price, bool owned, int selectedSkin);
    // "2.5k" for 2500: the price in thousands as a real number.
    static std::string PriceText(int price);

    void FillWithData(int skinId);
    void FreshState();
    void SetState(ESkinItemState state);
    void OnClickBuyBtn() {}
    void OnClickActiveBtn();

    int ItemId() const { return _itemId; }
    int Price() const { return _price; }
    ESkinItemState State() const { return state_; }

protected:
    void Awake() override;
    void Start() override;

private:
    int _itemId = 0;
    int _price = kUnknownPrice;
    ESkinItemState state_ = ESkinItemState::None;
};

}  // namespace lobby
