#pragma once
// The configuration values of the platform services, read once from the resource
// "Settings/app" (member "services"): ad-unit ids, the billing public key, the Tapjoy SDK key,
// the address of the Tapjoy percentage file, the feedback mail address, and the developer
// switch that makes the services act as in the development editor (purchases confirmed at once,
// rewarded videos granted at once; each use is logged). A missing or malformed value logs a
// line and keeps its default. None of the values is ever logged.
#include <string>

namespace services {

struct ServiceSettings {
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string billingPublicKey;
    std::string tapjoySdkKey;
    std::string tapjoyPercentUrl;
    std::string feedbackMail;
    bool developerShortcuts = false;

    // The settings of this run (read on first use; held per engine, so a new engine reads the
    // resource again).
    static const ServiceSettings& Get();
    // Replaces this run's settings (a test's own values).
    static void Use(const ServiceSettings& settings);

    // Whether the development-editor paths are on (developerShortcuts).
    static bool InDevelopmentEditor() { return Get().developerShortcuts; }
};

}  // namespace services
