/*
 * Defers an ad's handler to the inbox while holding the ad only weakly, so a queued event never
 * keeps a dropped ad alive.
 */
#include "host/MobileAds.h"

#include "host/HostInbox.h"

namespace host {

void RaiseAdEvent(const std::shared_ptr<MobileAd>& ad, std::function<void(MobileAd&)> raise, int afterFrames,
                  double afterSeconds) {
    std::weak_ptr<MobileAd> weak = ad;
    HostInbox::PostTask(
        [weak, raise = std::move(raise)] {
            // The lock keeps the ad alive for the whole handler, even if the handler drops the
            // last outside reference.
            if (auto live = weak.lock()) raise(*live);
        },
        nullptr, afterFrames, afterSeconds);
}

}  // namespace host
