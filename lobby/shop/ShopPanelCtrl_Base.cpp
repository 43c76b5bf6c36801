/*
 * Ties the shop's widget fields to node paths in its layout, with one table for the panel and one
 * for each of its two item classes. Each table is built on the first call of its Binder and reused
 * after that. The panel table also pairs two toggles and two buttons with handlers, while the item
 * tables hold nodes only and wire no events.
 */
#include "lobby/shop/ShopPanelCtrl_Base.h"

namespace lobby {

using Base = ShopPanelCtrl_Base;

// The handlers are named as members of this base but are virtual, so a call through these pointers
// reaches the override in the derived panel.
const framework::CtrlBinder<Base>& Base::Binder() {
    static const auto binder =
        framework::CtrlBinder<Base>("ShopPanelCtrl_Base", kLayout)
            .Toggled(&Base::_chipsToggle, "Content/Background/ChipsToggle", &Base::OnChipsToggleValueChanged)
            .Node(&Base::_chipsStoreUI, kChipsStoreUI)
            .Click(&Base::_buyBtn, "Content/Background/ChipsToggle/BuyBtn", &Base::OnBuyBtnClick)
            .Node(&Base::_bottom, "Content/Background/ChipsToggle/Bottom")
            .Node(&Base::_removeHint, "Content/Background/ChipsToggle/Bottom/RemoveHint")
            .Toggled(&Base::_powerUpsToggle, "Content/Background/PowerUpsToggle", &Base::OnPowerUpsToggleValueChanged)
            .Node(&Base::_powerupstoreUI, kPowerupstoreUI)
            .Click(&Base::_closeButton, "Content/Background/CloseButton", &Base::OnCloseButtonClick);
    return binder;
}

// A null item skips the lookup and leaves the widget fields null, so code that uses a row must
// test them.
Base::ChipsItem_IC::ChipsItem_IC(engine::GameObject* item) : self(item) {
    if (item) Binder().FindObjs(*this, *item);
}

const framework::CtrlBinder<Base::ChipsItem_IC>& Base::ChipsItem_IC::Binder() {
    using IC = ChipsItem_IC;
    // The layout named here is the whole shop's, but the lookup starts at the row passed to the
    // constructor, hence the short paths.
    static const auto binder = framework::CtrlBinder<IC>("ShopPanelCtrl_Base.ChipsItem_IC", kLayout)
                                   .Node(&IC::selectBtn, "SelectBtn")
                                   .Node(&IC::multiBaseCount, "MultiBaseCount")
                                   .Node(&IC::totalCount, "TotalCount")
                                   .Node(&IC::hintToggle, "HintToggle");
    return binder;
}

Base::PowerupstoreUI_IC::PowerupstoreUI_IC(engine::GameObject* item) : self(item) {
    if (item) Binder().FindObjs(*this, *item);
}

const framework::CtrlBinder<Base::PowerupstoreUI_IC>& Base::PowerupstoreUI_IC::Binder() {
    using IC = PowerupstoreUI_IC;
    static const auto binder = framework::CtrlBinder<IC>("ShopPanelCtrl_Base.PowerupstoreUI_IC", kLayout)
                                   .Node(&IC::inventoryOrder, "PowerupsItem/inventoryOrder")
                                   .Node(&IC::getAmounOrder, "PowerupsItem/GetAmounOrder")
                                   .Node(&IC::buyBtnOrder, "PowerupsItem/BuyBtnOrder")
                                   .Node(&IC::removeHint, "RemoveHint");
    return binder;
}

}  // namespace lobby
