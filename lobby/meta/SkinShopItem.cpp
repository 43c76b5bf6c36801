/*
 * Shows one skin's icon, price and ownership mark, and lets the player switch to it. FillWithData
 * takes the price from the shop table, and FreshState combines it with the player's record in
 * StateFor, whose answer SetState turns into visible nodes. Price and state are kept in the item,
 * while ownership and the selected skin are read from the record at each refresh.
 */
#include "lobby/meta/SkinShopItem.h"

#include <cstdio>

#include "data/CSVManager.h"
#include "data/RecordManager.h"
#include "engine/PlayerPrefs.h"
#include "framework/panels/UT_Helper.h"
#include "framework/sound/SoundManager.h"

namespace lobby {

using ItemState = SkinShopItem::ESkinItemState;

const framework::CtrlBinder<SkinShopItem>& SkinShopItem::Binder() {
    using P = SkinShopItem;
    static const auto binder = framework::CtrlBinder<P>("SkinShopItem", "Prefabs/SkinShopItem")
                                   .Node(&P::uiImage_icon, "Icon")
                                   .Node(&P::uiGmObj_buy, "Buy")
                                   .Node(&P::uiGmObj_active, "Active")
                                   .Node(&P::uiGmObj_selected, "Selected")
                                   .Node(&P::uiGmObj_findInGame, "FindInGame")
                                   .Node(&P::uiText_price, "Buy/Price")
                                   .Click(&P::buyBtn, "Buy", &P::OnClickBuyBtn)
                                   .Click(&P::activeBtn, "Active", &P::OnClickActiveBtn);
    return binder;
}

void SkinShopItem::Awake() { Binder().FindObjs(*this, *gameObject()); }
void SkinShopItem::Start() { Binder().InitUIEvent(*this); }

// The order of the tests matters: a negative price wins even for an owned or default skin. Skin
// 100 counts as owned without a record entry. At price 2500 with skin 100 selected, skin 100 is
// Selected, an owned 105 is ToActive and an unowned 105 is ToBuy.
ItemState SkinShopItem::StateFor(int skinId, int price, bool owned, int selectedSkin) {
    if (price < 0) return ItemState::FindInGame;
    if (skinId == kDefaultSkin || owned) return selectedSkin == skinId ? ItemState::Selected : ItemState::ToActive;
    return ItemState::ToBuy;
}

std::string SkinShopItem::PriceText(int price) {
    char text[32];
    // The g format drops trailing zeros and a bare point: 3000 gives "3k", 2500 "2.5k" and 999999
    // "999.999k".
    std::snprintf(text, sizeof text, "%.15gk", static_cast<double>(price) / 1000.0);
    return text;
}

void SkinShopItem::FillWithData(int skinId) {
    _itemId = skinId;
    // A skin missing from the table keeps the price held before, at first kUnknownPrice. The price
    // has to be set before FreshState, which decides the state from it.
    if (const auto* row = data::CSVManager::Instance().CSVSkinShop.GetEntryPtr(skinId)) _price = row->_Price;
    FreshState();
    framework::UT_Helper::ChangeSpriteOfImage(uiImage_icon, framework::UT_Helper::GetPathOfSkin(skinId), true);
    if (uiText_price) uiText_price->SetText(PriceText(_price));
}

void SkinShopItem::FreshState() {
    const auto& record = data::RecordManager::Instance();
    SetState(StateFor(_itemId, _price, record.GetSkinData(_itemId), record.CurSelectedSkinIndex()));
}

// At most one mark is visible; None hides all four.
void SkinShopItem::SetState(ItemState state) {
    state_ = state;
    framework::UT_Helper::SetActive(uiGmObj_buy, state == ItemState::ToBuy);
    framework::UT_Helper::SetActive(uiGmObj_active, state == ItemState::ToActive);
    framework::UT_Helper::SetActive(uiGmObj_selected, state == ItemState::Selected);
    framework::UT_Helper::SetActive(uiGmObj_findInGame, state == ItemState::FindInGame);
}

void SkinShopItem::OnClickActiveBtn() {
    framework::SoundManager::Instance()->TryPlayClickEffect();
    auto& record = data::RecordManager::Instance();
    // The choice goes into the record before the write, so that the saved data includes it.
    record.SetCurSelectedSkinIndex(_itemId);
    record.WriteConfig_SkinShop(true);
}

}  // namespace lobby
