/*
 * Sets up a goose test: the fixture swaps in three stage rows, pins the time at noon on 10 March
 * 2026 and installs Now() as the clock the game reads. Now() gives the time of the last SetNow or,
 * after FollowEngineClock, that time plus the engine seconds passed since that call; a further
 * SetNow stops it again. TimeZone keeps the TZ value it replaces and puts it back, or unsets it,
 * on destruction.
 */
#include "tests/goose/GooseTestSupport.h"

#include <deque>
#include <memory>

#include "data/CSVManager.h"
#include "engine/Seams.h"
#include "engine/Time.h"
#include "engine/Random.h"
#include "framework/startup/AppConst.h"

namespace goose_test {

using framework::DateTime;

TimeZone::TimeZone(const char* zone) {
    if (const char* current = std::getenv("TZ")) before_ = current;
    Switch(zone);
}

TimeZone::~TimeZone() {
    if (before_) setenv("TZ", before_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

void TimeZone::Switch(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
}

void GooseTest::SetUp() {
    EngineTest::SetUp();
    data::CSVManager::Instance().gooseryConfigs = std::vector<ClientServerCodes::GooseryConfig>{
        {1, "Egg", 3, "Sun", "", false, "1,2,3"},
        {2, "Gosling", 8, "Grass", "", false, "1,2,3"},
        {3, "Geese", 30, "Grass", "", true, "1,2,3,4,5"},
    };
    SetNow(2026, 3, 10, 12);
    UseTestClock();
}

void GooseTest::UseTestClock() { DateTime::Clock() = [this] { return Now(); }; }

void GooseTest::SetNow(int year, int month, int day, int hour, int minute, int second) {
    SetNow(Date(year, month, day, hour, minute, second));
}

void GooseTest::SetNow(const DateTime& now) {
    now_ = now;
    follow_ = false;
}

void GooseTest::FollowEngineClock() {
    follow_ = true;
    followBase_ = engine::Time::RealtimeSinceStartup();
}

DateTime GooseTest::Now() const {
    if (!follow_) return now_;
    return now_.AddSeconds(engine::Time::RealtimeSinceStartup() - followBase_);
}

goose::GooseryManager* GooseTest::StartManager() {
    auto* manager = goose::GooseryManager::Instance();
    manager->Init();
    return manager;
}

void GooseTest::QueueDraws(std::initializer_list<uint32_t> draws) {
    auto queue = std::make_shared<std::deque<uint32_t>>(draws);
    // The generator shares ownership of the queue, so the draws outlive this call; once they run
    // out, it returns 0 for good.
    engine::Seams::Current().uniformDraws = [queue]() -> uint32_t {
        if (queue->empty()) return 0;
        const uint32_t next = queue->front();
        queue->pop_front();
        return next;
    };
}

}  // namespace goose_test
