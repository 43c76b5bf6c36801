#pragma once
// A scriptable mobile ads client for tests. Start-up completes with a timing (or never); each
// created ad loads with the scripted load reply (loaded or failed, with its timing); showing a
// rewarded video plays the scripted show (reward then close, close before the reward, fail to
// show, reward twice). Every created ad is kept so tests can see requests and shows.
#include <memory>
#include <string>
#include <vector>

#include "host/FakeTiming.h"
#include "host/MobileAds.h"

namespace host {

class FakeMobileAds : public MobileAdsClient {
public:
    enum class Load { Loaded, Failed };
    enum class Show { RewardThenClose, CloseEarly, FailToShow, RewardTwice };

    class Ad : public MobileAd {
    public:
        Ad(FakeMobileAds& owner, AdKind kind, std::string unitId);
        void Load() override;
        bool IsLoaded() const override { return loaded_ && !destroyed_; }
        void Show() override;
        void Destroy() override { destroyed_ = true; }

        const AdKind kind;
        const std::string unitId;
        int loads = 0;
        int shows = 0;
        bool destroyed() const { return destroyed_; }
        // Finishes a load scripted as Never.
        void FinishLoad(bool ok);

    private:
        FakeMobileAds& owner_;
        bool loaded_ = false;
        bool destroyed_ = false;
    };

    void Initialize(std::function<void()> onComplete) override;
    std::shared_ptr<MobileAd> CreateAd(AdKind kind, const std::string& adUnitId) override;

    FakeTiming initTiming = FakeTiming::Now();
    Load loadResult = Load::Loaded;
    FakeTiming loadTiming = FakeTiming::Now();
    Show showResult = Show::RewardThenClose;
    FakeTiming showTiming = FakeTiming::Now();

    std::vector<std::shared_ptr<Ad>> ads;
    std::vector<std::shared_ptr<Ad>> AdsOf(AdKind kind) const;
    std::shared_ptr<Ad> Latest(AdKind kind) const;
    int initializeCalls = 0;
};

}  // namespace host
