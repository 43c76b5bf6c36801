#pragma once
// The one facade for advertising. Screens preload and show interstitials and load and play
// rewarded videos through it; it holds one strategy, chosen once by Init from the store channel
// (Google: GoogleAdsStrategy, any other channel: IdleAdsStrategy), and adds the game's rules:
//   - no interstitials once anything was bought (RecordManager ForbiddenAds) or when the build
//     closes ads (AppConst::IsCloseAds(); then the ad clients are not started either);
//   - the continue rule: an interstitial on every second continue at which one is loaded;
//   - the action handed to ShowInterAd / OnBingoClickContinue runs inside the call, exactly
//     once, whether or not an ad is shown (the ad covers whatever that action opens).
// A rewarded-video callback is called with true only after an earned reward, 0.5 s of scaled
// time after the ad client's reward event, from the scheduler; never on failure or early close.
// Callers bind it to their own object (VideoCallback::Lambda(fn, this) or Bind) so a screen
// destroyed meanwhile is never called.
#include <functional>
#include <memory>

#include "framework/managers/SingleObject.h"
#include "services/IAdsStrategy.h"

namespace services {

class AdsSuperManager : public framework::SingleObject<AdsSuperManager> {
public:
    using VideoCallback = IAdsStrategy::VideoCallback;

    // Once per run: chooses and starts the strategy.
    void Init() override;

    bool InterAdIsLoad();
    void LoadInterAd();
    // Runs onCloseInster before returning, in every case.
    void ShowInterAd(std::function<void()> onCloseInster);
    // The summary's continue rule; overAds runs before returning. True when it showed an ad.
    bool OnBingoClickContinue(std::function<void()> overAds);

    bool VideoAdIsLoadOk();
    void LoadVideoAD(std::function<void()> callback = {});
    void PlayVideoAD(VideoCallback callBack);

    bool FixForLoadingInster();
    void LoadVideoAddCallback(bool isOk);
    void OnShowAnyAdsSuccessAddVipLevel() {}

    int continueBingoTimer = 0;
    // Whether Init ran in this run (held per engine).
    static bool& isInit();

    // The strategy in use (null before Init).
    IAdsStrategy* Strategy() const { return m_IAdsStrategy.get(); }

private:
    std::unique_ptr<IAdsStrategy> m_IAdsStrategy;
};

}  // namespace services
