#pragma once
// The one facade for purchases with real money. Screens name what they buy by a game goods id
// (1-6 chip packs, 7-9 power-up bundles, 10 rocket, 11 extra balls, 12 goose rescue, 13 goose
// rescue with sun). Only the Google channel has a backend (GoogleInAppPurchManager); on every
// other channel Purch does nothing and never calls back.
//
// onBuyResult(true, goodsIdText) runs once, on the main thread, after the store confirmed the
// purchase and after interstitials were switched off for good (RecordManager ForbiddenAds).
// Failed and cancelled purchases call nobody. Bind the callback to the buying screen
// (BuyCallback::Lambda(fn, this) or Bind): a confirmation arriving after that screen is gone
// takes the no-buyer path (goods 1-9 granted through RestoreHandler, goods 10-13 refunded by
// the store), so a paid purchase is never lost and never granted twice.
#include <functional>
#include <memory>
#include <string>

#include "engine/Delegate.h"
#include "framework/managers/SingleObject.h"
#include "services/IPurchManager.h"

namespace services {

class InAppPurchManager : public framework::SingleObject<InAppPurchManager> {
public:
    using BuyCallback = engine::Delegate<void(bool ok, const std::string& info)>;

    // Creates and starts the backend on the first call (Google channel); later calls do nothing.
    void Init() override;
    void Purch(int id, BuyCallback onBuyResult);
    // A confirmed purchase no screen waited for. Goods 1-9 are granted through RestoreHandler
    // (the shop's restore) and switch interstitials off; returns whether the goods were granted.
    bool PurchaseSuccessBack(int skuId);

    // Grants goods 1-9 confirmed with no buyer (the shop fills it with its restore; held per
    // engine). Unset: such goods are not granted and the store refunds them.
    static std::function<void(int goodsId)>& RestoreHandler();

    std::unique_ptr<IPurchManager> purchManager;
};

}  // namespace services
