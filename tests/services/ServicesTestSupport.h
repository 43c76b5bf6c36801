#pragma once
// Fixture of the platform services tests: a headless engine, a fresh record, the build switches
// of a Google build, empty settings, and the scriptable host fakes provided to the platform.
// All of that belongs to the engine; the fakes themselves live as long as the test.
#include <memory>

#include "host/FakeBilling.h"
#include "host/FakeHostClass.h"
#include "host/FakeHttp.h"
#include "host/FakeMobileAds.h"
#include "host/FakeTapjoy.h"
#include "services/ServiceSettings.h"
#include "tests/support/TestEngine.h"

namespace services_test {

class ServicesTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // What a run of a Google build starts with: its build switches, empty settings and every
    // fake provided. They belong to the engine, so a test that makes a new engine calls this
    // again.
    void StartRun();
    // A new run of the game on the same data folder and with the same fakes.
    void NewRun();
    // Provides every fake to the host platform (call again after replacing one).
    void ProvideFakes();
    void UseSettings(const services::ServiceSettings& settings);
    // Steps the virtual clock by `seconds` in frames of 1/60 s.
    void Run(double seconds) { Engine().StepSeconds(seconds); }
    void Frames(int n) { Engine().StepFrames(n); }

    std::shared_ptr<host::FakeHostClass> bridge = std::make_shared<host::FakeHostClass>();
    std::shared_ptr<host::FakeHostClass> activity = std::make_shared<host::FakeHostClass>();
    std::shared_ptr<host::FakeBilling> billing = std::make_shared<host::FakeBilling>();
    std::shared_ptr<host::FakeMobileAds> ads = std::make_shared<host::FakeMobileAds>();
    std::shared_ptr<host::FakeTapjoy> tapjoy = std::make_shared<host::FakeTapjoy>();
    std::shared_ptr<host::FakeHttp> http = std::make_shared<host::FakeHttp>();
};

}  // namespace services_test
