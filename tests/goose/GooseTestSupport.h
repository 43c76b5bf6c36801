#pragma once
// Fixture of the goose tests: a headless engine, the goose stage rows (egg to 3 growth days,
// gosling to 8, geese to 30), a time zone of the test's choosing and a goose clock the test
// sets by hand (`SetNow`) or lets run with the engine's virtual clock (`FollowEngineClock`).
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "tests/support/TestEngine.h"
#include "framework/scheduling/DateTime.h"
#include "goose/GooseryManager.h"

namespace goose_test {

// Sets TZ for the lifetime of the object.
class TimeZone {
public:
    explicit TimeZone(const char* zone);
    ~TimeZone();
    void Switch(const char* zone);

private:
    std::optional<std::string> before_;
};

class GooseTest : public testing_support::EngineTest {
protected:
    void SetUp() override;

    // The device's local time.
    void SetNow(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);
    void SetNow(const framework::DateTime& now);
    // From now on the device's time moves with the engine's clock.
    void FollowEngineClock();
    framework::DateTime Now() const;
    // The game's clock reads Now(); the clock belongs to the engine, so a test that makes a new
    // engine calls this again.
    void UseTestClock();

    // The manager, initialised as at start-up.
    goose::GooseryManager* StartManager();
    goose::GooseryManager* Manager() { return goose::GooseryManager::Instance(); }
    // Raw draws for the engine's uniform generator, one after the other.
    void QueueDraws(std::initializer_list<uint32_t> draws);

    static framework::DateTime Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        return framework::DateTime::FromParts(year, month, day, hour, minute, second);
    }

    TimeZone zone_{"Europe/Berlin"};
    framework::DateTime now_;
    bool follow_ = false;
    double followBase_ = 0;
};

}  // namespace goose_test
