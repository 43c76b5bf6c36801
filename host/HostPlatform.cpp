/*
 * Keeps what the host provides in one Provided record per engine, reached through State by the
 * getters and the Provide calls alike. Providing must therefore be done for the engine that will
 * use it, and before the game looks things up. Classes and the activity throw when absent, while
 * the three clients come back null and callers have to check.
 */
#include "host/HostPlatform.h"

#include <map>

#include "engine/Engine.h"
#include "host/HttpClient.h"
#include "host/MobileAds.h"
#include "host/TapjoyClient.h"

namespace host {
namespace {
struct Provided {
    std::map<std::string, std::shared_ptr<HostObject>> classes;
    std::shared_ptr<HostObject> activity;
    std::shared_ptr<MobileAdsClient> mobileAds;
    std::shared_ptr<TapjoyClient> tapjoy;
    std::shared_ptr<HttpClient> http;
};
Provided& State() { return engine::Engine::Local<Provided>(); }
}  // namespace

std::shared_ptr<HostObject> HostPlatform::BindClass(const std::string& className) {
    const auto it = State().classes.find(className);
    // An entry provided as null counts as missing, so ProvideClass with null withdraws a class.
    if (it == State().classes.end() || !it->second) throw HostError("class not found: " + className);
    return it->second;
}

std::shared_ptr<HostObject> HostPlatform::CurrentActivity() {
    if (!State().activity) throw HostError("no current activity");
    return State().activity;
}

std::shared_ptr<MobileAdsClient> HostPlatform::MobileAds() { return State().mobileAds; }
std::shared_ptr<TapjoyClient> HostPlatform::Tapjoy() { return State().tapjoy; }
std::shared_ptr<HttpClient> HostPlatform::Http() { return State().http; }

void HostPlatform::ProvideClass(const std::string& className, std::shared_ptr<HostObject> object) {
    // Replaces an earlier object of that name; callers that already bound it keep the old one.
    State().classes[className] = std::move(object);
}
void HostPlatform::ProvideActivity(std::shared_ptr<HostObject> activity) { State().activity = std::move(activity); }
void HostPlatform::ProvideMobileAds(std::shared_ptr<MobileAdsClient> client) { State().mobileAds = std::move(client); }
void HostPlatform::ProvideTapjoy(std::shared_ptr<TapjoyClient> client) { State().tapjoy = std::move(client); }
void HostPlatform::ProvideHttp(std::shared_ptr<HttpClient> client) { State().http = std::move(client); }

}  // namespace host
