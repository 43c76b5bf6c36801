/*
 * Creates the desktop implementations and hands them to the host platform as shared objects, which
 * the game then reaches through that platform. The persistent data path is read during Install, so
 * it must be settled before.
 */
#include "host/DesktopHost.h"

#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "host/CurlHttpClient.h"
#include "host/DesktopActivity.h"
#include "host/DesktopAds.h"
#include "host/DesktopBilling.h"
#include "host/DesktopBridge.h"
#include "host/HostPlatform.h"
#include "host/TapjoyClient.h"

namespace host {
namespace {
// The desktop has no Tapjoy network: connecting only marks the client connected.
class DesktopTapjoy final : public TapjoyClient {
public:
    bool IsConnected() const override { return connected_; }
    // An empty key only causes a warning; the client still counts as connected.
    void Connect(const std::string& sdkKey) override {
        if (sdkKey.empty()) engine::Log::Warning("Tapjoy: no SDK key is configured");
        connected_ = true;
    }

private:
    bool connected_ = false;
};
}  // namespace

void DesktopHost::Install() {
    HostPlatform::ProvideClass(kBridgeClass, std::make_shared<DesktopBridge>());
    HostPlatform::ProvideClass(kCrashHandlerClass, std::make_shared<DesktopCrashHandler>());
    HostPlatform::ProvideClass(
        kBillingClass,
        std::make_shared<DesktopBilling>(engine::Application::PersistentDataPath() / kStoreFolder / "orders.json"));
    HostPlatform::ProvideActivity(std::make_shared<DesktopActivity>());
    HostPlatform::ProvideMobileAds(std::make_shared<DesktopAds>());
    HostPlatform::ProvideTapjoy(std::make_shared<DesktopTapjoy>());
    // Constructing this client starts its worker thread at once.
    HostPlatform::ProvideHttp(std::make_shared<CurlHttpClient>());
}

}  // namespace host
