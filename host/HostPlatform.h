#pragma once
// What the host platform offers the game: the bridge classes by their class name, the current
// activity, the mobile ads client and the Tapjoy client. The program's start (the desktop host)
// or a test (the scriptable fakes) provides them; the game only looks them up. What is provided
// is held per engine: a new engine starts with nothing provided. Binding a class that nobody
// provided throws HostError, as binding a missing class does on a device.
#include <memory>
#include <string>

#include "host/HostObject.h"

namespace host {

class HttpClient;
class MobileAdsClient;
class TapjoyClient;

class HostPlatform {
public:
    static std::shared_ptr<HostObject> BindClass(const std::string& className);
    static std::shared_ptr<HostObject> CurrentActivity();
    // Null when the platform has no such client.
    static std::shared_ptr<MobileAdsClient> MobileAds();
    static std::shared_ptr<TapjoyClient> Tapjoy();
    static std::shared_ptr<HttpClient> Http();

    static void ProvideClass(const std::string& className, std::shared_ptr<HostObject> object);
    static void ProvideActivity(std::shared_ptr<HostObject> activity);
    static void ProvideMobileAds(std::shared_ptr<MobileAdsClient> client);
    static void ProvideTapjoy(std::shared_ptr<TapjoyClient> client);
    static void ProvideHttp(std::shared_ptr<HttpClient> client);
};

// The host class names the game binds.
inline constexpr const char* kBridgeClass = "com.quindle.quindlegame.SDKManager";
inline constexpr const char* kCrashHandlerClass = "com.quindle.quindlegame.crash.CrashHandler";
inline constexpr const char* kBillingClass = "com.corvask.billing.BillingChannel";
// The game object the host addresses its inbox texts to, and the operation that receives them.
inline constexpr const char* kGameManagerObject = "[GameManager]";
inline constexpr const char* kInboxOperation = "AndroidToGame";

}  // namespace host
