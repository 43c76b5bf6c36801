/*
 * Forwards the ad operations to the ad controller, which holds the ads; the strategy's own state
 * is just the close action. A rewarded video takes the longest path: PlayVideoAD gives the
 * controller a handler, the reward event runs it, and the handler schedules the caller's callback.
 */
#include "services/GoogleAdsStrategy.h"

#include "framework/helpers/SomeExtend.h"
#include "framework/scheduling/SchudleManger.h"
#include "services/ChartboostController.h"
#include "services/GoogleAdMobController.h"
#include "services/ServiceSettings.h"

namespace services {
namespace {
constexpr float kAdRewardDelaySeconds = 0.5f;
GoogleAdMobController& Controller() { return *GoogleAdMobController::Instance(); }
}  // namespace

void GoogleAdsStrategy::Init() {
    ChartboostController::Instance()->InitAds();
    const auto& settings = ServiceSettings::Get();
    Controller().Init(settings.interstitialAdUnitId, settings.rewardedAdUnitId, true);
}

bool GoogleAdsStrategy::ForLoadingInster() { return Controller().currentIntersIsLoadOk(); }

bool GoogleAdsStrategy::InterAdIsLoad() { return Controller().currentIntersIsLoadOk(); }

void GoogleAdsStrategy::LoadInterAd() { Controller().RequestInterstitial(); }

void GoogleAdsStrategy::ShowInterAd(std::function<void()> onInsterClose) {
    onCloseInsterAds = std::move(onInsterClose);
    if (Controller().currentIntersIsLoadOk()) Controller().ShowInterstitialAd();
}

bool GoogleAdsStrategy::VideoAdIsLoadOk() {
    if (ServiceSettings::InDevelopmentEditor()) return true;
    return Controller().currentVidoAdIsLoadOk();
}

void GoogleAdsStrategy::LoadVideoAD(std::function<void()> callback) {
    Controller().LoadRewardedAd();
    framework::SomeExtend::MyInvoke(callback);
}

void GoogleAdsStrategy::PlayVideoAD(VideoCallback callBack) {
    if (!Controller().currentVidoAdIsLoadOk()) return;
    // callBack is captured by value here and again in the scheduled action, because PlayVideoAD
    // has returned by then and a later video may replace the controller's handler during the
    // delay.
    Controller().ShowRewardedAd([callBack](bool isReward) {
        if (!isReward) return;
        // Granted from the scheduler's frame step, never from inside the ad client's event.
        framework::SchudleManger::Instance()->Schudle(
            framework::SchudleManger::Action::Lambda([callBack] { framework::SomeExtend::MyInvoke(callBack, true); }),
            kAdRewardDelaySeconds);
    });
}

void GoogleAdsStrategy::OnInsterCloseEvent(int id, const void* obj) {
    (void)id;
    (void)obj;
    // Moved out and cleared before it runs, so a close action that stores a new one does not have
    // it wiped afterwards. The explicit reset is needed because a moved-from std::function has an
    // unspecified state.
    auto close = std::move(onCloseInsterAds);
    onCloseInsterAds = {};
    framework::SomeExtend::MyInvoke(close);
}

}  // namespace services
