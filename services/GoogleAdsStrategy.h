#pragma once
// The strategy of the Google channel: the Google Mobile Ads controller for interstitials and
// rewarded videos, and the Chartboost start.
#include "services/IAdsStrategy.h"

namespace services {

class GoogleAdsStrategy final : public IAdsStrategy {
public:
    void Init() override;
    bool ForLoadingInster() override;
    bool InterAdIsLoad() override;
    void LoadInterAd() override;
    void ShowInterAd(std::function<void()> onInsterClose) override;
    bool VideoAdIsLoadOk() override;
    // Requests a video, then runs callback at once (before any load result).
    void LoadVideoAD(std::function<void()> callback) override;
    void LoadVideoAddCallback(bool isOk) override { (void)isOk; }
    // Nothing when no video is loaded. Otherwise shows it; callBack(true) follows 0.5 s of
    // scaled time after the reward event, through the scheduler.
    void PlayVideoAD(VideoCallback callBack) override;

    // Runs and forgets the kept close action (wired to nothing).
    void OnInsterCloseEvent(int id, const void* obj);
    bool BanLoad() const { return false; }

    std::function<void()> onCloseInsterAds;
};

}  // namespace services
