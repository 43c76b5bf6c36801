/*
 * Carries a store purchase from goods id to granted and settled goods. Purch turns the id into a
 * product id, keeps the buyer's callback under it and calls the billing plug-in; the result
 * returns through the event handler that Init registers. OnPurchaseCallBack maps the product back
 * to its goods id, grants through the player record, checks the save and only then settles. That
 * order must hold, because an order settled before its goods are saved could not be delivered
 * again.
 */
#include "services/GoogleInAppPurchManager.h"

#include <nlohmann/json.hpp>

#include "data/RecordManager.h"
#include "engine/CrashPoint.h"
#include "engine/Log.h"
#include "framework/managers/Debuger.h"
#include "host/HostPlatform.h"
#include "services/DecimalCode.h"
#include "services/InAppPurchManager.h"
#include "services/SDKManager.h"
#include "services/ServiceSettings.h"

namespace services {
namespace {
constexpr const char* kProductPrefix = "com.velmora.tavrilo.";
constexpr int kSuccess = 1;
}  // namespace

// The index is the goods id, and both mappings rely on it: 3 gives the 260chips product, 10 gives
// rocket. Reordering or inserting entries would make a purchase grant other goods. Slot 0 is a
// placeholder that keeps real ids starting at 1.
const std::array<std::string, 14> GoogleInAppPurchManager::myGoods = {
    "",
    std::string(kProductPrefix) + "2000chips",
    std::string(kProductPrefix) + "750chips",
    std::string(kProductPrefix) + "260chips",
    std::string(kProductPrefix) + "115chips",
    std::string(kProductPrefix) + "50chips",
    std::string(kProductPrefix) + "30chips",
    std::string(kProductPrefix) + "x6",
    std::string(kProductPrefix) + "x10",
    std::string(kProductPrefix) + "x15",
    std::string(kProductPrefix) + "rocket",
    std::string(kProductPrefix) + "addballs",
    std::string(kProductPrefix) + "rescue",
    std::string(kProductPrefix) + "sunrescue",
};

GoogleInAppPurchManager::GoogleInAppPurchManager(engine::Ref<InAppPurchManager> facade) : facade_(facade) {}

std::string GoogleInAppPurchManager::GameGoodsIdToGoogleId(int gameGoodId) {
    // Ids outside the table, such as -1 or 14, give the same empty result as slot 0, so a caller
    // needs one test for "no product".
    if (gameGoodId < 0 || gameGoodId >= static_cast<int>(myGoods.size())) return {};
    return myGoods[static_cast<size_t>(gameGoodId)];
}

// Linear search for the index. An unknown product gives -1, while an empty one matches slot 0 and
// gives 0, so callers must treat both as no goods.
int GoogleInAppPurchManager::SkuToGameGoodId(const std::string& amzId) {
    for (size_t i = 0; i < myGoods.size(); ++i)
        if (myGoods[i] == amzId) return static_cast<int>(i);
    return -1;
}

std::string GoogleInAppPurchManager::ProductIdsJson() {
    nlohmann::json ids = nlohmann::json::array();
    for (const auto& id : myGoods)
        if (!id.empty()) ids.push_back(id);
    return ids.dump();
}

std::string GoogleInAppPurchManager::GetSkuDeltailInfo(const std::string& skuId) {
    SkuDetails details;
    details.productId = skuId;
    // ordered_json keeps the keys as listed, where plain json would sort them. Only productId is
    // filled in; the other values are the struct's defaults, and the store is not asked.
    nlohmann::ordered_json json = {
        {"productId", details.productId},
        {"type", details.type},
        {"price", details.price},
        {"price_amount_micros", details.price_amount_micros},
        {"price_currency_code", details.price_currency_code},
        {"title", details.title},
        {"description", details.description},
        {"skuDetailsToken", details.skuDetailsToken},
    };
    return json.dump();
}

// Tries to bind once per object: success is remembered by the pointer, failure by bindTried_, so a
// missing plug-in is logged a single time.
bool GoogleInAppPurchManager::BindBilling() {
    if (_buyPluginsItem) return true;
    if (bindTried_ || ServiceSettings::InDevelopmentEditor()) return false;
    bindTried_ = true;
    try {
        _buyPluginsItem = host::HostPlatform::BindClass(host::kBillingClass);
    } catch (const host::HostError& e) {
        engine::Log::Warning(std::string("GoogleInAppPurchManager: billing unavailable: ") + e.what());
    }
    return _buyPluginsItem != nullptr;
}

// Host errors end here as a warning. The caller gets no result and cannot tell whether the plug-in
// received the call.
void GoogleInAppPurchManager::CallBilling(const std::string& method, const host::HostArgs& args) {
    if (!BindBilling()) return;
    try {
        _buyPluginsItem->Call(method, args);
    } catch (const host::HostError& e) {
        engine::Log::Warning("GoogleInAppPurchManager " + method + ": " + e.what());
    }
}

void GoogleInAppPurchManager::Init() {
    // The handler holds the facade's reference instead of this, because the facade owns the
    // backend and the handler may outlive both. It finds the current backend anew for each event.
    auto facade = facade_;
    SDKManager::Instance()->AddEvent("googleIap", [facade](int32_t code, const SDKManager::Text& data,
                                                          const SDKManager::Text& token) {
        InAppPurchManager* live = facade.Get();
        if (!live || !live->purchManager) return;
        if (auto* self = dynamic_cast<GoogleInAppPurchManager*>(live->purchManager.get()))
            self->OnPurchaseCallBack(code, data, token);
    });
    // Called after the handler is registered, so that results reported while the plug-in starts
    // are not missed.
    CallBilling("InitGoogleIAP", {ServiceSettings::Get().billingPublicKey, ProductIdsJson()});
}

void GoogleInAppPurchManager::Purch(const std::string& id, BuyCallback callback) {
    const auto goods = ParseDecimalCode(id);
    const std::string product = goods ? GameGoodsIdToGoogleId(*goods) : std::string{};
    framework::Debuger::Log("id:" + id + "  skuId: " + product);
    if (product.empty()) return;
    // One callback is kept per product: buying the same product again before a confirmation
    // replaces the earlier buyer. Id "3" is stored under the 260chips product.
    m_AllCallback[product] = std::move(callback);
    if (ServiceSettings::InDevelopmentEditor()) {
        engine::Log::Warning("Developer shortcut: purchase of " + product + " confirmed without the store");
        // Has the form of a plug-in result without a token, so the shortcut takes the inbox route
        // to OnPurchaseCallBack like a real confirmation.
        const nlohmann::json message = {{"tag", "googleIap"}, {"code", kSuccess}, {"data", product}};
        SDKManager::Instance()->AndroidToGame(message.dump());
        return;
    }
    CallBilling("Pay", {product});
}

void GoogleInAppPurchManager::OnPurchaseCallBack(int32_t code, const std::optional<std::string>& skudata,
                                                 const std::optional<std::string>& token) {
    if (code != kSuccess || !skudata) return;
    const int goods = SkuToGameGoodId(*skudata);
    // -1 is a product outside the table, settled as not granted; 0 means the message named no
    // product, so there is nothing to settle.
    if (goods <= 0) {
        engine::Log::Warning("GoogleInAppPurchManager: confirmation for an unknown product " + *skudata);
        if (goods < 0) Settle(*skudata, false, token);
        return;
    }
    auto& record = data::RecordManager::Instance();
    // Tested before Grant, so a repeated order neither runs the waiting buyer nor adds goods.
    // Without a token this test cannot apply.
    if (token && record.HoldsGrantedOrder(*token)) {
        engine::Log::Info("GoogleInAppPurchManager: order " + *token + " (" + *skudata +
                          ") was granted before; it is only settled");
        Settle(*skudata, true, token);
        return;
    }
    // Grant is handed over as a function so that it runs inside GrantOrder; called beforehand, its
    // changes would fall outside the write that also stores the token.
    const bool granted = record.GrantOrder(token.value_or(std::string{}), [&] { return Grant(goods, *skudata); });
    engine::CrashPoint::Reach("purchase-goods-saved");
    if (granted && !record.SaveFailure().empty()) {
        // The goods are held in memory only. Settled now, they would be lost with the run; left
        // open, the order comes back at the next start, whose record lacks its token, and is
        // granted then.
        engine::Log::Error("GoogleInAppPurchManager: the goods of " + *skudata +
                           " could not be saved; the order stays open for the next start");
        return;
    }
    if (!granted) engine::Log::Warning("GoogleInAppPurchManager: " + *skudata + " was not granted; the store refunds it");
    Settle(*skudata, granted, token);
}

bool GoogleInAppPurchManager::Grant(int goods, const std::string& product) {
    if (auto it = m_AllCallback.find(product); it != m_AllCallback.end()) {
        // Taken out of the map before it runs, so it is used once and a purchase it starts for the
        // same product keeps its new entry.
        BuyCallback buyer = std::move(it->second);
        m_AllCallback.erase(it);
        // A buyer that answers false falls through to the facade: goods 3 can still go to the
        // restore handler, while goods 10 are refused there and settled as not granted.
        if (buyer && buyer(true, std::to_string(goods))) return true;
    }
    InAppPurchManager* facade = facade_.Get();
    return facade && facade->PurchaseSuccessBack(goods);
}

void GoogleInAppPurchManager::Settle(const std::string& product, bool granted, const std::optional<std::string>& token) {
    // A missing token is left out of the call, so the plug-in receives two arguments instead of
    // three.
    if (token) CallBilling("FinishPurchase", {product, granted, *token});
    else CallBilling("FinishPurchase", {product, granted});
}

}  // namespace services
