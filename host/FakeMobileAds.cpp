/*
 * Plays scripted ad behaviour through the MobileAd callbacks. CreateAd keeps a shared pointer to
 * each ad in ads, and Load and Show search that list for their own ad, so an ad must come from
 * CreateAd to get its later events. Load and show outcomes are read when the call is made, while
 * their callbacks run when the chosen timing fires.
 */
#include "host/FakeMobileAds.h"

namespace host {

FakeMobileAds::Ad::Ad(FakeMobileAds& owner, AdKind k, std::string id) : kind(k), unitId(std::move(id)), owner_(owner) {}

void FakeMobileAds::Ad::Load() {
    ++loads;
    // The reply holds a weak pointer, so a pending load does not keep an ad alive once the list
    // and the game have let go of it.
    std::weak_ptr<MobileAd> self;
    for (const auto& ad : owner_.ads)
        if (ad.get() == this) self = ad;
    const bool ok = owner_.loadResult == FakeMobileAds::Load::Loaded;
    owner_.loadTiming.Schedule([self, ok] {
        if (auto live = std::static_pointer_cast<Ad>(self.lock())) live->FinishLoad(ok);
    });
}

void FakeMobileAds::Ad::FinishLoad(bool ok) {
    // A reply that arrives after Destroy changes nothing and raises no event.
    if (destroyed_) return;
    loaded_ = ok;
    if (ok && OnAdLoaded) OnAdLoaded();
    if (!ok && OnAdFailedToLoad) OnAdFailedToLoad("no fill");
}

void FakeMobileAds::Ad::Show() {
    // Counted before the loaded check, so refused shows are included.
    ++shows;
    if (!IsLoaded()) return;
    loaded_ = false;  // showing uses the ad up
    std::shared_ptr<MobileAd> self;
    for (const auto& ad : owner_.ads)
        if (ad.get() == this) self = ad;
    if (kind == AdKind::Interstitial) {
        RaiseAdEvent(self, [](MobileAd& ad) { if (ad.OnAdOpening) ad.OnAdOpening(); });
        owner_.showTiming.Schedule([weak = std::weak_ptr<MobileAd>(self)] {
            if (auto ad = weak.lock(); ad && ad->OnAdClosed) ad->OnAdClosed();
        });
        return;
    }
    // Copied now so that a later change of showResult cannot alter a show already under way.
    const FakeMobileAds::Show result = owner_.showResult;
    owner_.showTiming.Schedule([weak = std::weak_ptr<MobileAd>(self), result] {
        auto ad = weak.lock();
        if (!ad) return;
        switch (result) {
            case FakeMobileAds::Show::RewardThenClose:
                if (ad->OnUserEarnedReward) ad->OnUserEarnedReward();
                if (ad->OnAdClosed) ad->OnAdClosed();
                break;
            case FakeMobileAds::Show::RewardTwice:
                if (ad->OnUserEarnedReward) ad->OnUserEarnedReward();
                if (ad->OnUserEarnedReward) ad->OnUserEarnedReward();
                if (ad->OnAdClosed) ad->OnAdClosed();
                break;
            case FakeMobileAds::Show::CloseEarly:
                if (ad->OnAdClosed) ad->OnAdClosed();
                break;
            case FakeMobileAds::Show::FailToShow:
                if (ad->OnAdFailedToShow) ad->OnAdFailedToShow("cannot show");
                break;
        }
    });
}

void FakeMobileAds::Initialize(std::function<void()> onComplete) {
    ++initializeCalls;
    initTiming.Schedule(std::move(onComplete));
}

std::shared_ptr<MobileAd> FakeMobileAds::CreateAd(AdKind kind, const std::string& adUnitId) {
    auto ad = std::make_shared<Ad>(*this, kind, adUnitId);
    ads.push_back(ad);
    return ad;
}

std::vector<std::shared_ptr<FakeMobileAds::Ad>> FakeMobileAds::AdsOf(AdKind kind) const {
    std::vector<std::shared_ptr<Ad>> out;
    for (const auto& ad : ads)
        if (ad->kind == kind) out.push_back(ad);
    return out;
}

std::shared_ptr<FakeMobileAds::Ad> FakeMobileAds::Latest(AdKind kind) const {
    const auto list = AdsOf(kind);
    // Null until an ad of this kind has been created; destroyed ads still count.
    return list.empty() ? nullptr : list.back();
}

}  // namespace host
