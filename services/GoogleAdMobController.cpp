/*
 * Drives one interstitial and one rewarded video through the platform's ads client. Init stores
 * the ids and starts the client, whose ready callback makes the first requests; later ones come
 * from callers, because the failure and close handlers request nothing. The event handlers that
 * use the controller reach it through an engine reference checked for null, so an event arriving
 * after it is gone is dropped.
 */
#include "services/GoogleAdMobController.h"

#include "engine/Log.h"
#include "framework/managers/Debuger.h"
#include "host/HostPlatform.h"

namespace services {

void GoogleAdMobController::Init(const std::string& idInters, const std::string& idVideo, bool log) {
    interstitialAdUnitId = idInters;
    rewardedAdAdUnitId = idVideo;
    openLog = log;
    client_ = host::HostPlatform::MobileAds();
    // With no client, client_ stays null: both request methods return early, the load checks stay
    // false and the show methods do nothing.
    if (!client_) {
        engine::Log::Warning("GoogleAdMobController: this platform has no mobile ads client; no ads will load");
        return;
    }
    client_->Initialize([self = engine::MakeRef(this)] {
        GoogleAdMobController* live = self.Get();
        if (!live) return;
        live->LogLoad("Admob Init Back....");
        live->RequestInterstitial();
        live->LoadRewardedAd();
    });
}

void GoogleAdMobController::LogLoad(const std::string& text) const {
    if (openLog) framework::Debuger::Log(text);
}

bool GoogleAdMobController::currentIntersIsLoadOk() const { return interstitialAd && interstitialAd->IsLoaded(); }

void GoogleAdMobController::RequestInterstitial() {
    if (currentIntersIsLoadOk() || !client_) return;
    interstitialAd = client_->CreateAd(host::AdKind::Interstitial, interstitialAdUnitId);
    if (!interstitialAd) return;
    // Handlers are attached before Load() so that an event raised during the load already finds
    // them.
    AttachInterstitialHandlers(*interstitialAd);
    interstitialAd->Load();
}

void GoogleAdMobController::AttachInterstitialHandlers(host::MobileAd& ad) {
    auto self = engine::MakeRef(this);
    ad.OnAdLoaded = [self] {
        if (auto* live = self.Get()) live->LogLoad("google 插页加载成功");
    };
    ad.OnAdFailedToLoad = [self](const std::string& message) {
        if (auto* live = self.Get()) live->LogLoad("google 插页加载失败" + message);
    };
    ad.OnAdOpening = [] {};
    ad.OnAdClosed = [] {};
}

void GoogleAdMobController::ShowInterstitialAd() {
    if (interstitialAd && interstitialAd->IsLoaded()) interstitialAd->Show();
}

void GoogleAdMobController::DestroyInterstitialAd() {
    if (interstitialAd) interstitialAd->Destroy();
}

bool GoogleAdMobController::currentVidoAdIsLoadOk() const { return rewardedAd && rewardedAd->IsLoaded(); }

void GoogleAdMobController::LoadRewardedAd() {
    if (rewardedAd) {
        if (rewardedAd->IsLoaded()) return;
        // The old video is destroyed while the pointer still refers to it, since the assignment
        // below drops that pointer. If CreateAd then returns null, the load check is simply false.
        rewardedAd->Destroy();
    }
    if (!client_) return;
    rewardedAd = client_->CreateAd(host::AdKind::Rewarded, rewardedAdAdUnitId);
    if (!rewardedAd) return;
    LogLoad("google 视频开始加载 ");
    AttachRewardedHandlers(*rewardedAd);
    rewardedAd->Load();
}

void GoogleAdMobController::AttachRewardedHandlers(host::MobileAd& ad) {
    auto self = engine::MakeRef(this);
    ad.OnAdLoaded = [self] {
        if (auto* live = self.Get()) live->LogLoad("google 视频加载成功:");
    };
    ad.OnAdFailedToLoad = [self](const std::string& message) {
        if (auto* live = self.Get()) live->LogLoad("google 视频加载失败:" + message);
    };
    ad.OnAdOpening = [] {};
    ad.OnAdFailedToShow = [](const std::string&) {};
    ad.OnAdClosed = [] {};
    ad.OnUserEarnedReward = [self] {
        if (auto* live = self.Get()) live->OnUserEarnedReward();
    };
}

// Only the earned-reward event leads here. Closing the video or failing to show it runs no
// callback, so the stored function is never called with false.
void GoogleAdMobController::OnUserEarnedReward() {
    // The handler stays set: a later reward of the same video runs it again.
    if (m_CurrentWatchVidoCallback) m_CurrentWatchVidoCallback(true);
}

void GoogleAdMobController::ShowRewardedAd(std::function<void(bool)> loadVideoCallback) {
    if (!currentVidoAdIsLoadOk()) return;
    // Stored before Show() so that the reward event finds this caller's function. The load check
    // comes first, so a refused call leaves the previous handler in place.
    m_CurrentWatchVidoCallback = std::move(loadVideoCallback);
    rewardedAd->Show();
}

}  // namespace services
