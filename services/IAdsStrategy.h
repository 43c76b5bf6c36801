#pragma once
// One ad backend behind the ads facade: the idle strategy (no ad network) or the Google one.
// Operations in their fixed order; callbacks given to the show and play operations may be empty.
#include <functional>

#include "engine/Delegate.h"

namespace services {

class IAdsStrategy {
public:
    // Receives true once the player has earned the reward of a rewarded video.
    using VideoCallback = engine::Delegate<void(bool isReward)>;

    virtual ~IAdsStrategy() = default;

    // Starts the ad clients.
    virtual void Init() = 0;
    // An interstitial is ready for the end of loading.
    virtual bool ForLoadingInster() = 0;
    // An interstitial is loaded and can be shown.
    virtual bool InterAdIsLoad() = 0;
    virtual void LoadInterAd() = 0;
    // Shows the loaded interstitial; onInsterClose is kept for its close.
    virtual void ShowInterAd(std::function<void()> onInsterClose) = 0;
    virtual bool VideoAdIsLoadOk() = 0;
    // Requests a rewarded video; callback (when given) runs as the strategy says.
    virtual void LoadVideoAD(std::function<void()> callback) = 0;
    virtual void LoadVideoAddCallback(bool isOk) = 0;
    // Shows the rewarded video; callBack(true) only after an earned reward.
    virtual void PlayVideoAD(VideoCallback callBack) = 0;
};

}  // namespace services
