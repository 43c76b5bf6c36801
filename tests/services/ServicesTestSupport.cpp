/*
 * Puts the services tests into a known state: the base fixture makes the engine, then StartRun
 * sets the channel, empty settings and fakes on it. That state goes with the engine, so NewRun
 * repeats StartRun after a restart.
 */
#include "tests/services/ServicesTestSupport.h"

#include <cstdlib>

#include "framework/startup/AppConst.h"
#include "host/HostPlatform.h"

namespace services_test {

void ServicesTest::SetUp() {
    EngineTest::SetUp();
    // The key is in the environment before StartRun and stays there across NewRun; TearDown
    // removes it.
    setenv("QUINDLE_SAVE_KEY", "abcdefghijklmnopqrstuvwxyz012345", 1);
    StartRun();
}

void ServicesTest::TearDown() {
    unsetenv("QUINDLE_SAVE_KEY");
    EngineTest::TearDown();
}

void ServicesTest::StartRun() {
    framework::AppConst::Channel() = framework::GameChannel::Google;
    UseSettings({});
    ProvideFakes();
}

void ServicesTest::NewRun() {
    RestartEngine();
    StartRun();
}

void ServicesTest::ProvideFakes() {
    host::HostPlatform::ProvideClass(host::kBridgeClass, bridge);
    host::HostPlatform::ProvideClass(host::kBillingClass, billing);
    host::HostPlatform::ProvideActivity(activity);
    host::HostPlatform::ProvideMobileAds(ads);
    host::HostPlatform::ProvideTapjoy(tapjoy);
    host::HostPlatform::ProvideHttp(http);
}

void ServicesTest::UseSettings(const services::ServiceSettings& settings) { services::ServiceSettings::Use(settings); }

}  // namespace services_test
