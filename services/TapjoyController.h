#pragma once
// Connects the Tapjoy client for a share of the installs. The share is decided once per install
// by a random roll against a percentage read from a remote text file (the percentage of
// installs that keep Tapjoy off); the outcome is kept in the preference store under `key`
// (1 = keep Tapjoy off, 0 = connect). Placed in a scene or layout; it runs its check once, when
// it starts. The remote file is read strictly: optional surrounding white space, then a whole
// number from 0 to 100; anything else, an HTTP error or a failed download counts as 0.
#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"

namespace services {

class TapjoyController : public engine::Component {
public:
    TapjoyController();

    bool usedCut = true;
    bool usedWeb = true;
    std::string url;
    std::string key = "IsActiveTapjoyAdSdk_1";
    // The Tapjoy SDK key (from the settings).
    static std::string TapjoySdkKey();

    void StartConnectTapjoy();
    // Reads the remote percentage and hands it to action.
    void SendNetWorlk(std::function<void(int)> action);
    void FromWebBack(int states);
    void Tapjoy_Init();
    bool hasKay() const;
    bool GetValue() const;
    void Tapjoy_Free() {}

    // The percentage a remote file's text stands for (0 for anything but 0..100).
    static int ParsePercent(const std::string& text);
    // The roll outcome: 1 (keep Tapjoy off) when roll < states x 10, else 0.
    static int OutcomeOf(int64_t roll, int64_t states);

    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void Start() override;

private:
    static void ConnectIfNeeded();
};

}  // namespace services
