#pragma once
// Wraps the mobile ads client for the Google strategy: starts it, keeps one interstitial and one
// rewarded video, requests them again on demand, shows them and hands the rewarded video's
// reward event to the handler of the video being shown. It decides nothing about when ads
// appear. Without a mobile ads client on the platform nothing ever loads.
#include <functional>
#include <memory>
#include <string>

#include "framework/managers/SingleObject.h"
#include "host/MobileAds.h"

namespace services {

class GoogleAdMobController : public framework::SingleObject<GoogleAdMobController> {
public:
    // Keeps the ids and the log switch, starts the client; when it is ready the first
    // interstitial and the first rewarded video are requested.
    void Init(const std::string& idInters, const std::string& idVideo, bool openLog);

    bool currentIntersIsLoadOk() const;
    // Keeps a loaded interstitial; otherwise replaces it by a new request.
    void RequestInterstitial();
    void ShowInterstitialAd();
    void DestroyInterstitialAd();

    bool currentVidoAdIsLoadOk() const;
    // Keeps a loaded video; otherwise destroys the current one and requests a new one.
    void LoadRewardedAd();
    // Shows a loaded video and keeps loadVideoCallback as its reward handler; else nothing.
    void ShowRewardedAd(std::function<void(bool)> loadVideoCallback);

    std::shared_ptr<host::MobileAd> interstitialAd;
    std::shared_ptr<host::MobileAd> rewardedAd;
    std::string interstitialAdUnitId;
    std::string rewardedAdAdUnitId;
    std::function<void(bool)> m_CurrentWatchVidoCallback;
    bool openLog = true;

private:
    void AttachInterstitialHandlers(host::MobileAd& ad);
    void AttachRewardedHandlers(host::MobileAd& ad);
    void LogLoad(const std::string& text) const;
    void OnUserEarnedReward();
    std::shared_ptr<host::MobileAdsClient> client_;
};

}  // namespace services
