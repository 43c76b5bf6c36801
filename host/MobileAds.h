#pragma once
// The mobile ads client the Google ad strategy drives: start-up, ad objects for an ad-unit id,
// their load, show and destroy, and their events. The game sets an ad's event handlers before
// it loads it; the client runs them later on the main thread, at the HostInbox's delivery point,
// never from inside the call that caused them. Showing an ad uses it up.
#include <functional>
#include <memory>
#include <string>

namespace host {

enum class AdKind { Interstitial, Rewarded };

class MobileAd {
public:
    virtual ~MobileAd() = default;
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;

    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void()> OnAdOpening;
    std::function<void()> OnAdClosed;
    std::function<void(const std::string& message)> OnAdFailedToShow;  // rewarded only
    std::function<void()> OnUserEarnedReward;                          // rewarded only
};

class MobileAdsClient {
public:
    virtual ~MobileAdsClient() = default;
    // Starts the client; onComplete runs once it is ready.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual std::shared_ptr<MobileAd> CreateAd(AdKind kind, const std::string& adUnitId) = 0;
};

// Helper for implementations: runs one of an ad's handlers at the inbox's delivery point, unless
// the ad is gone by then.
void RaiseAdEvent(const std::shared_ptr<MobileAd>& ad, std::function<void(MobileAd&)> raise, int afterFrames = 0,
                  double afterSeconds = 0);

}  // namespace host
