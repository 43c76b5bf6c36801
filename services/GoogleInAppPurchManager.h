#pragma once
// The Google billing backend: maps game goods ids to store product ids, starts the host billing
// plug-in (com.corvask.billing.BillingChannel: "InitGoogleIAP", "Pay"), and receives purchase
// results as "googleIap" inbox messages {"code": 1, "data": product id, "token": order token}.
// After each confirmed order it tells the plug-in whether the goods were granted
// ("FinishPurchase"(product id, granted, token)), so that an order the game did not grant is
// refunded rather than kept, and one it granted is never delivered again.
//
// An order's token is saved in the player record in the same write as its goods
// (RecordManager::GrantOrder). An order reported again with a token the record already holds
// (the game stopped between the grant and the settle) is only settled, never granted twice. A
// confirmation without a token (an older plug-in) is granted as before.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Object.h"
#include "host/HostObject.h"
#include "services/IPurchManager.h"

namespace services {

class InAppPurchManager;

class GoogleInAppPurchManager final : public IPurchManager {
public:
    struct SkuDetails {
        std::string productId;
        std::string type = "inapp";
        std::string price = "99.99";
        std::string price_amount_micros = "99990000";
        std::string price_currency_code;
        std::string title;
        std::string description;
        std::string skuDetailsToken;
    };

    static const std::array<std::string, 14> myGoods;

    explicit GoogleInAppPurchManager(engine::Ref<InAppPurchManager> facade);

    void Init() override;
    void Purch(const std::string& id, BuyCallback callback) override;
    int GetCost(const std::string& id) override { (void)id; return 0; }

    static std::string GameGoodsIdToGoogleId(int gameGoodId);
    static int SkuToGameGoodId(const std::string& amzId);
    // The inbox handler of "googleIap".
    void OnPurchaseCallBack(int32_t code, const std::optional<std::string>& skudata,
                            const std::optional<std::string>& token = std::nullopt);
    bool IsSubscription(const std::string& id) const { (void)id; return false; }
    static std::string GetSkuDeltailInfo(const std::string& skuId);
    // The product ids of goods 1-13 as a compact JSON array.
    static std::string ProductIdsJson();

    std::map<std::string, BuyCallback> m_AllCallback;

private:
    // Runs the waiting buyer, else the no-buyer path; whether the goods were handed over.
    bool Grant(int goods, const std::string& product);
    void Settle(const std::string& product, bool granted, const std::optional<std::string>& token);
    bool BindBilling();
    void CallBilling(const std::string& method, const host::HostArgs& args);

    engine::Ref<InAppPurchManager> facade_;
    std::shared_ptr<host::HostObject> _buyPluginsItem;
    bool bindTried_ = false;
};

}  // namespace services
