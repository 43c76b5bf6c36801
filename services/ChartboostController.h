#pragma once
// Asks the host activity to start Chartboost and receives its events back as decimal codes
// through the named-object message "OnChartboostEventBack" on the manager object. Only the
// start is used; the load and show operations are kept for completeness.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/managers/SingleObject.h"
#include "host/HostObject.h"

namespace services {

class ChartboostController : public framework::SingleObject<ChartboostController> {
public:
    enum class ADEventCode : int {
        VideoLoadFiald = 0,
        VideoLoadSuccess = 1,
        VideoShowSuccess = 2,
        VideoShowFaild = 3,
        InterAdLoadFaild = 4,
        InterAdLoadSucess = 5,
        InterAdClose = 6,
    };
    static std::string NameOf(int code);

    void InitAds();
    void OnChartboostEventBack(const std::string& Type);

    bool cbInited();
    bool InterstitialAdIsLoad() const;
    bool RewardVideoIsLoad() const;
    void LoadInterstitialAd();
    void ShowInterstitialAd();
    void LoadRewardVideoAd(std::function<void(bool)> callback);
    void ShowVideoRewardAd(std::function<void(bool)> onShowBack);

    std::shared_ptr<host::HostObject> androidHandler;
    bool _interstitialAdIsLoad = false;
    std::function<void()> onCloseIntersAd;
    bool _rewardVideoIsLoad = false;
    std::function<void(bool)> videoLoadCallBack;
    std::function<void(bool)> onVideoShowBack;

protected:
    void Awake() override;

private:
    void CallHost(const std::string& method);
};

}  // namespace services
