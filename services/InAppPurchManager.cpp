/*
 * Passes purchases from the screens to the store backend, which exists on one channel only. Purch
 * wraps the screen's callback so that the backend learns from the returned bool whether the goods
 * were taken; if not, the backend comes back through PurchaseSuccessBack, which hands them to the
 * restore function.
 */
#include "services/InAppPurchManager.h"

#include "data/RecordManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/startup/AppConst.h"
#include "services/GoogleInAppPurchManager.h"

namespace services {
namespace {
constexpr int kFirstShopGoods = 1;
// Last id the no-buyer path accepts: 9 goes to the restore handler, 10 is refused.
constexpr int kLastShopGoods = 9;
struct PurchaseHooks {
    std::function<void(int)> restore;
};
}  // namespace

std::function<void(int goodsId)>& InAppPurchManager::RestoreHandler() {
    return engine::Engine::Local<PurchaseHooks>().restore;
}

void InAppPurchManager::Init() {
    if (purchManager) return;
    if (framework::AppConst::Channel() == framework::GameChannel::Google)
        purchManager = std::make_unique<GoogleInAppPurchManager>(engine::MakeRef(this));
    // Runs after the assignment because the backend's event handler finds it through purchManager
    // and drops results while that is null.
    if (purchManager) purchManager->Init();
}

void InAppPurchManager::Purch(int id, BuyCallback onBuyResult) {
    if (!purchManager) return;
    purchManager->Purch(std::to_string(id), [onBuyResult](bool ok, const std::string& info) {
        // A buyer whose screen is gone does not take the goods; the backend then treats the
        // purchase as one nobody waited for.
        if (!onBuyResult.IsEmpty() && !onBuyResult.IsAlive()) return false;
        if (ok) data::RecordManager::Instance().SetForbiddenAds(true);
        if (!onBuyResult.IsEmpty()) onBuyResult(ok, info);
        return true;
    });
}

bool InAppPurchManager::PurchaseSuccessBack(int skuId) {
    if (skuId < kFirstShopGoods || skuId > kLastShopGoods) return false;
    if (!RestoreHandler()) {
        engine::Log::Warning("InAppPurchManager: goods " + std::to_string(skuId) +
                             " were confirmed with no buyer and no shop to restore them");
        return false;
    }
    data::RecordManager::Instance().SetForbiddenAds(true);
    RestoreHandler()(skuId);
    return true;
}

}  // namespace services
