/*
 * Simulates an ad's life with three flags and a delayed task: Load marks the ad as loaded after
 * the delay, Show uses it up and opens the house ad, and the view's callbacks become ad events.
 * Each further show therefore needs another Load. Delayed tasks and view callbacks hold the ad
 * weakly, so they do nothing once its owner has let it go.
 */
#include "host/DesktopAds.h"

#include "engine/Object.h"
#include "host/HostInbox.h"
#include "host/HouseAdView.h"

namespace host {
namespace {

class DesktopAd final : public MobileAd, public std::enable_shared_from_this<DesktopAd> {
public:
    explicit DesktopAd(AdKind kind) : kind_(kind) {}

    // A second call while a load is pending is ignored, so one load gives one event. Destroy does
    // not cancel the posted task; the task checks the flag itself when it runs.
    void Load() override {
        if (loading_ || destroyed_) return;
        loading_ = true;
        std::weak_ptr<DesktopAd> weak = weak_from_this();
        HostInbox::PostTask(
            [weak] {
                auto self = weak.lock();
                if (!self || self->destroyed_) return;
                self->loading_ = false;
                self->loaded_ = true;
                if (self->OnAdLoaded) self->OnAdLoaded();
            },
            nullptr, 0, DesktopAds::kLoadSeconds);
    }
    bool IsLoaded() const override { return loaded_ && !destroyed_; }

    void Show() override {
        // Needs the ad to be owned by a shared_ptr, as CreateAd makes it; this reference keeps the
        // ad alive until Show returns.
        auto self = shared_from_this();
        if (!IsLoaded()) {
            // Only rewarded ads report a failed show; for the other kind Show returns silently.
            if (kind_ == AdKind::Rewarded)
                RaiseAdEvent(self, [](MobileAd& ad) { if (ad.OnAdFailedToShow) ad.OnAdFailedToShow("no ad loaded"); });
            return;
        }
        loaded_ = false;  // showing uses the ad up
        std::weak_ptr<MobileAd> weak = self;
        // Takes a plain function pointer, so the event lambdas cannot capture anything and get the
        // ad as their argument.
        auto raise = [weak](void (*event)(MobileAd&)) {
            if (auto ad = weak.lock()) RaiseAdEvent(ad, event);
        };
        view_ = HouseAdView::Open(
            kind_ == AdKind::Rewarded,
            [raise] { raise([](MobileAd& ad) { if (ad.OnUserEarnedReward) ad.OnUserEarnedReward(); }); },
            [raise] { raise([](MobileAd& ad) { if (ad.OnAdClosed) ad.OnAdClosed(); }); });
        if (!view_) {
            if (kind_ == AdKind::Rewarded)
                RaiseAdEvent(self, [](MobileAd& ad) { if (ad.OnAdFailedToShow) ad.OnAdFailedToShow("cannot show"); });
            return;
        }
        RaiseAdEvent(self, [](MobileAd& ad) { if (ad.OnAdOpening) ad.OnAdOpening(); });
    }

    void Destroy() override {
        destroyed_ = true;
        loaded_ = false;
    }

private:
    AdKind kind_;
    bool loading_ = false;
    bool loaded_ = false;
    bool destroyed_ = false;
    engine::Ref<HouseAdView> view_;
};

}  // namespace

void DesktopAds::Initialize(std::function<void()> onComplete) {
    HostInbox::PostTask(std::move(onComplete), nullptr, 0, kStartSeconds);
}

std::shared_ptr<MobileAd> DesktopAds::CreateAd(AdKind kind, const std::string& adUnitId) {
    (void)adUnitId;
    return std::make_shared<DesktopAd>(kind);
}

}  // namespace host
