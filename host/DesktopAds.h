#pragma once
// The desktop ad network: the client starts half a second after it is asked, every ad loads
// kLoadSeconds of real time after its request, and showing an ad opens the full-window house
// ad (HouseAdView). Its events reach the game at the host inbox's delivery point.
#include <memory>

#include "host/MobileAds.h"

namespace host {

class DesktopAds final : public MobileAdsClient {
public:
    static constexpr double kStartSeconds = 0.5;
    static constexpr double kLoadSeconds = 1.5;

    void Initialize(std::function<void()> onComplete) override;
    std::shared_ptr<MobileAd> CreateAd(AdKind kind, const std::string& adUnitId) override;
};

}  // namespace host
