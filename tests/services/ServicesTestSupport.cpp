#include "tests/services/ServicesTestSupport.h"

#include <cstdlib>

#include "data/RecordManager.h"
#include "framework/scheduling/SchudleManger.h"
#include "framework/startup/AppConst.h"
#include "host/HostPlatform.h"
#include "services/AdsSuperManager.h"
#include "services/InAppPurchManager.h"

namespace services_test {

void ServicesTest::SetUp() {
    EngineTest::SetUp();
    setenv("QUINDLE_SAVE_KEY", "abcdefghijklmnopqrstuvwxyz012345", 1);
    StartRun();
    services::AdsSuperManager::ResetForTest();
    services::InAppPurchManager::ResetForTest();
    UseSettings({});
    ProvideFakes();
}

void ServicesTest::TearDown() {
    services::AdsSuperManager::ResetForTest();
    services::InAppPurchManager::ResetForTest();
    host::HostPlatform::Clear();
    services::ServiceSettings::Reload();
    unsetenv("QUINDLE_SAVE_KEY");
    EngineTest::TearDown();
}

void ServicesTest::StartRun() { framework::AppConst::Channel() = framework::GameChannel::Google; }

void ServicesTest::ProvideFakes() {
    host::HostPlatform::Clear();
    host::HostPlatform::ProvideClass(host::kBridgeClass, bridge);
    host::HostPlatform::ProvideClass(host::kBillingClass, billing);
    host::HostPlatform::ProvideActivity(activity);
    host::HostPlatform::ProvideMobileAds(ads);
    host::HostPlatform::ProvideTapjoy(tapjoy);
    host::HostPlatform::ProvideHttp(http);
}

void ServicesTest::UseSettings(const services::ServiceSettings& settings) {
    services::ServiceSettings::SetForTest(settings);
}

}  // namespace services_test
