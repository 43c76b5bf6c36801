/*
 * Tries the purchase and ad facades from a small test panel. Show builds the panel, adds the
 * component and connects its buttons; Start then hooks up the purchase facade, and Update can
 * press a button by itself. The button handlers send requests, and chips are added only in the
 * callbacks, which change the player's record first and then refresh the label from it. Status
 * texts and chip counts are logged too, so a run can be followed without a window.
 */
#include "app/ServicesDemo.h"

#include "data/CSVManager.h"
#include "data/RecordManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/helpers/StringHelper.h"
#include "host/BillingDialog.h"
#include "services/AdsSuperManager.h"
#include "services/InAppPurchManager.h"

namespace app {
namespace {
constexpr int kChipsGoods = 3;
constexpr int kRocketGoods = 10;
constexpr int kVideoChips = 2;
constexpr float kStoreAnswerSeconds = 1.0f;

// A missing node and a node without a Button are both logged and skipped, so the other buttons
// still work.
void Wire(engine::GameObject& root, const char* path, ServicesDemo* demo, void (ServicesDemo::*handler)()) {
    engine::GameObject* node = root.Find(path);
    auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
    if (button) button->onClick.Add(engine::Delegate<void()>::Bind(demo, handler));
    else engine::Log::Error(std::string("ServicesDemo: no button at ") + path);
}

// The chips of the shop row with this goods id, 0 when there is none.
int64_t ChipsOfGoods(int goods) {
    // Without the table the answer is 0, as for an unknown id. Goods that are not chips give 0
    // too, so delivering them adds no chips.
    if (!data::CSVManager::purchaseConfigs) return 0;
    for (const auto& row : *data::CSVManager::purchaseConfigs)
        if (row.ID == goods && row.ItemType == "Chip") return row.TotalAmount;
    return 0;
}
}  // namespace

// These names must match the services entries in the scene table of GameSetup.cpp.
bool ServicesDemo::Names(const std::string& scene) {
    return scene == "services" || scene == "services-buy" || scene == "services-video" ||
           scene == "services-interstitial" || scene == "services-earn";
}

void ServicesDemo::Show(const std::string& scene) {
    engine::UiSystem::Install();
    engine::GameObject* root = engine::Layout::Instantiate(kLayout, nullptr);
    if (!root) {
        engine::Log::Error(std::string("The developer scene layout ") + kLayout + " is missing");
        return;
    }
    auto* demo = root->AddComponent<ServicesDemo>();
    if (scene == "services-earn") {
        // The earn-chips panel, which no screen of the game opens.
        if (!engine::Layout::Instantiate("Prefabs/UIPanel/EarnChipsPanel", root))
            engine::Log::Error("The earn-chips panel layout is missing");
        // This scene leaves the buttons unconnected and presses nothing by itself.
        return;
    }
    // "services-buy" gives "buy". Plain "services" is left out because it is shorter than the
    // prefix, and substr would throw.
    if (scene != "services") demo->autoPress_ = scene.substr(std::string("services-").size());
    Wire(*root, "Panel/Buttons/BuyChipsBtn", demo, &ServicesDemo::OnBuyChips);
    Wire(*root, "Panel/Buttons/BuyRocketBtn", demo, &ServicesDemo::OnBuyRocket);
    Wire(*root, "Panel/Buttons/WatchVideoBtn", demo, &ServicesDemo::OnWatchVideo);
    Wire(*root, "Panel/Buttons/InterstitialBtn", demo, &ServicesDemo::OnInterstitial);
}

void ServicesDemo::Start() {
    // The lobby starts the purchase facade in the game; here the scene does.
    services::InAppPurchManager::Instance()->Init();
    // The handler is stored outside this object, so it holds a ref and asks Get() before touching
    // the labels. The chips are added whether or not the demo is still there.
    services::InAppPurchManager::RestoreHandler() = [self = engine::MakeRef(this)](int goods) {
        data::RecordManager::Instance().AddChips(ChipsOfGoods(goods), true);
        if (ServicesDemo* live = self.Get()) {
            live->SetStatus("A purchase nobody waited for was delivered: goods " + std::to_string(goods));
            live->ShowChips();
        }
    };
    ShowChips();
    SetStatus("Buy something or watch a video. Ads load a moment after the start.");
}

void ServicesDemo::Update() {
    if (autoPress_.empty()) return;
    autoTimer_ -= engine::Engine::Current().Times().deltaTime;
    if (autoTimer_ > 0) return;
    // The press is taken out before it is acted on, so it happens once and the buy branch can
    // queue the next step. "buy" runs the purchase, "store-buy" follows after 1 second, and then
    // the string stays empty, which ends the sequence.
    const std::string press = std::move(autoPress_);
    autoPress_.clear();
    if (press == "buy") {
        OnBuyChips();
        // Then the store's own Buy, as a player would press it.
        autoPress_ = "store-buy";
        autoTimer_ = kStoreAnswerSeconds;
    } else if (press == "store-buy") ConfirmInStore();
    else if (press == "video") OnWatchVideo();
    else if (press == "interstitial") OnInterstitial();
}

void ServicesDemo::ConfirmInStore() {
    // The dialog belongs to the host side, so it is searched for by type. If there is none after
    // the wait, the press is not repeated.
    auto* dialog = engine::Engine::Current().FindObjectOfType<host::BillingDialog>();
    if (!dialog) {
        engine::Log::Error("ServicesDemo: the store shows no dialog to confirm");
        return;
    }
    dialog->OnBuy();
}

void ServicesDemo::SetStatus(const std::string& text) {
    engine::Log::Info("ServicesDemo: " + text);
    engine::GameObject* node = gameObject()->Find("Panel/Status");
    if (auto* label = node ? node->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

void ServicesDemo::ShowChips() {
    engine::GameObject* node = gameObject()->Find("Chips/Amount");
    // Read from the record each time, so this must be called after AddChips, not before.
    const int64_t chips = data::RecordManager::Instance().m_kCashAsset.Chips;
    engine::Log::Info("ServicesDemo: chips " + std::to_string(chips));
    if (auto* label = node ? node->GetComponent<engine::Text>() : nullptr)
        label->SetText(framework::StringHelper::FormatCurrency(chips, false));
}

void ServicesDemo::OnBuyChips() {
    SetStatus("Waiting for the store...");
    services::InAppPurchManager::Instance()->Purch(
        kChipsGoods, services::InAppPurchManager::BuyCallback::Lambda(
                         [this](bool ok, const std::string&) {
                             if (!ok) return;
                             // The amount comes from the purchase table; the 260 in the message is
                             // fixed text.
                             data::RecordManager::Instance().AddChips(ChipsOfGoods(kChipsGoods), true);
                             SetStatus("Bought 260 chips. Interstitials are now off for good.");
                             ShowChips();
                         },
                         this));
}

void ServicesDemo::OnBuyRocket() {
    SetStatus("Waiting for the store...");
    services::InAppPurchManager::Instance()->Purch(
        kRocketGoods, services::InAppPurchManager::BuyCallback::Lambda(
                          [this](bool ok, const std::string&) {
                              if (ok) SetStatus("Bought a rocket boost. Interstitials are now off for good.");
                          },
                          this));
}

void ServicesDemo::OnWatchVideo() {
    auto& ads = *services::AdsSuperManager::Instance();
    // PlayVideoAD is reached only when a video is loaded; otherwise this press just starts a load
    // and the player has to press again.
    if (!ads.VideoAdIsLoadOk()) {
        ads.LoadVideoAD();
        SetStatus("No video is ready yet; one is loading.");
        return;
    }
    SetStatus("Watching a video...");
    ads.PlayVideoAD(services::AdsSuperManager::VideoCallback::Lambda(
        [this](bool isReward) {
            if (!isReward) return;
            data::RecordManager::Instance().AddChips(kVideoChips, true);
            SetStatus("Video watched: +2 chips.");
            ShowChips();
            // Asks for the next video at once, so that a later press can find one ready.
            services::AdsSuperManager::Instance()->LoadVideoAD();
        },
        this));
}

void ServicesDemo::OnInterstitial() {
    auto& ads = *services::AdsSuperManager::Instance();
    // Both states are read before the ad is shown, so the message describes the moment of the
    // press. off is tested first, so after a purchase its message wins even when an ad is loaded.
    const bool off = data::RecordManager::Instance().ForbiddenAds();
    const bool loaded = ads.InterAdIsLoad();
    ads.ShowInterAd([this, off, loaded] {
        SetStatus(off ? "Interstitials are off after a purchase."
                      : loaded ? "Interstitial shown." : "No interstitial is loaded yet; one is loading.");
    });
}

}  // namespace app
