/*
 * Decides by a random roll whether this install connects Tapjoy, stores the outcome and acts on
 * it. Start either connects directly or enters StartConnectTapjoy, which gets a percentage from
 * the built-in default or the download and passes it to FromWebBack. That method rolls and saves,
 * and Tapjoy_Init then reads the saved outcome back.
 */
#include "services/TapjoyController.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "framework/managers/Debuger.h"
#include "host/HostPlatform.h"
#include "host/HttpClient.h"
#include "host/TapjoyClient.h"
#include "services/DecimalCode.h"
#include "services/ServiceSettings.h"

namespace services {
namespace {
constexpr int kDefaultPercent = 70;
constexpr size_t kMaxFileBytes = 4096;
constexpr long kTimeoutSeconds = 15;
}  // namespace

// The address from the settings is the default; a "url" property applied later replaces it.
TapjoyController::TapjoyController() : url(ServiceSettings::Get().tapjoyPercentUrl) {}

std::string TapjoyController::TapjoySdkKey() { return ServiceSettings::Get().tapjoySdkKey; }

void TapjoyController::ApplyProperties(const nlohmann::json& properties) {
    auto flag = [&](const char* name, bool& field) {
        const auto it = properties.find(name);
        if (it != properties.end() && it->is_boolean()) field = it->get<bool>();
    };
    auto text = [&](const char* name, std::string& field) {
        const auto it = properties.find(name);
        if (it != properties.end() && it->is_string()) field = it->get<std::string>();
    };
    flag("usedCut", usedCut);
    flag("usedWeb", usedWeb);
    text("url", url);
    text("key", key);
}

void TapjoyController::Start() {
    if (usedCut) StartConnectTapjoy();
    else ConnectIfNeeded();
}

void TapjoyController::ConnectIfNeeded() {
    const auto client = host::HostPlatform::Tapjoy();
    if (client && !client->IsConnected()) client->Connect(TapjoySdkKey());
}

void TapjoyController::StartConnectTapjoy() {
    // Without the web the roll uses the built-in 70 percent and nothing is downloaded.
    if (!usedWeb) {
        FromWebBack(kDefaultPercent);
        return;
    }
    // An outcome is already stored, so neither the download nor the roll is repeated.
    if (engine::PlayerPrefs::HasKey(key)) {
        Tapjoy_Init();
        return;
    }
    // The reply may come after this component is destroyed, so it holds a reference that is
    // checked on arrival.
    SendNetWorlk([self = engine::MakeRef(this)](int states) {
        if (TapjoyController* live = self.Get()) live->FromWebBack(states);
    });
}

int TapjoyController::ParsePercent(const std::string& text) {
    const auto value = ParseDecimalLong(text);
    return (value && *value >= 0 && *value <= 100) ? static_cast<int>(*value) : 0;
}

void TapjoyController::SendNetWorlk(std::function<void(int)> action) {
    // Each path below ends in finish, so action gets a number even when there is no client or the
    // download fails.
    auto finish = [action](int result) {
        framework::Debuger::Log("action " + std::to_string(result));
        if (action) action(result);
    };
    const auto http = host::HostPlatform::Http();
    if (!http) {
        engine::Log::Warning("actioe error  no HTTP client");
        finish(0);
        return;
    }
    host::HttpRequest request;
    request.url = url;
    request.timeoutSeconds = kTimeoutSeconds;
    request.maxBytes = kMaxFileBytes;
    http->Send(std::move(request), [finish](const host::HttpResponse& response) {
        if (!response.ok) {
            engine::Log::Warning("actioe error  " + response.error);
            finish(0);
            return;
        }
        finish(ParsePercent(response.body));
    });
}

// Compares in thousandths: 70 percent gives a limit of 700, so roll 699 yields 1 and roll 700
// yields 0. With states 0 no roll from 0 up is below the limit, so a failed download leads to
// connecting.
int TapjoyController::OutcomeOf(int64_t roll, int64_t states) { return roll < states * 10 ? 1 : 0; }

void TapjoyController::FromWebBack(int states) {
    // Scales the random value to whole thousandths, rounding up: 0.4213 becomes 422.
    const auto roll = static_cast<int64_t>(std::ceil(static_cast<double>(engine::Random::Value()) * 1000.0));
    // The outcome must be written before Tapjoy_Init, which takes its decision from this key.
    engine::PlayerPrefs::SetInt(key, OutcomeOf(roll, states));
    engine::PlayerPrefs::Save();
    Tapjoy_Init();
}

void TapjoyController::Tapjoy_Init() {
    // A key that was never written reads as 0 and therefore connects.
    if (engine::PlayerPrefs::GetInt(key, 0) == 1) return;
    ConnectIfNeeded();
}

// Tells a stored 0 from no outcome yet, which GetValue reports alike as false.
bool TapjoyController::hasKay() const { return engine::PlayerPrefs::HasKey(key); }

bool TapjoyController::GetValue() const { return engine::PlayerPrefs::GetInt(key, 0) == 1; }

}  // namespace services
