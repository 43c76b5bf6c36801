#pragma once
// The strategy of every channel without an ad network: interstitials count as always loaded and
// show nothing (the close action runs at once), rewarded videos are granted at once.
#include "services/IAdsStrategy.h"

namespace services {

class IdleAdsStrategy final : public IAdsStrategy {
public:
    void Init() override {}
    bool ForLoadingInster() override { return true; }
    bool InterAdIsLoad() override { return true; }
    void LoadInterAd() override {}
    void ShowInterAd(std::function<void()> onInsterClose) override;
    bool VideoAdIsLoadOk() override { return true; }
    void LoadVideoAD(std::function<void()> callback) override { (void)callback; }
    void LoadVideoAddCallback(bool isOk) override { (void)isOk; }
    void PlayVideoAD(VideoCallback callBack) override;
};

}  // namespace services
