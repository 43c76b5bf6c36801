// Coroutines owned by components: waits on scaled and unscaled time, frames, fixed steps and
// conditions; stopping by handle, by name and through the owner.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "tests/support/TestEngine.h"

namespace {
using engine::Component;
using engine::Coroutine;
using engine::GameObject;
using engine::Time;

// It adds nothing to Component: the tests need only some component that can own coroutines and be
// switched off through its object.
struct Host : Component {};

// Each test gets a fresh host on its own object. Coroutines start through that host, and the tests
// move time by stepping the engine by hand, so the results do not depend on the speed of the
// machine.
class CoroutineTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the host is created in the engine it provides.
        EngineTest::SetUp();
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
    // Steps frames of 0.1 s until `done` or `limit` seconds of clock have passed; returns the
    // clock reading when done became true.
    double ClockWhen(const bool& done, double limit = 10.0) {
        while (!done && Engine().RealtimeNow() < limit) Engine().Step(0.1);
        // If done never becomes true, the loop stops at the limit and the reading is about 10, so
        // the caller's comparison fails instead of the test hanging.
        return Engine().RealtimeNow();
    }
    // Not owned here. A test that restarts the engine must assign it again, since the old object
    // belongs to the engine that ended.
    Host* host = nullptr;
};

TEST_F(CoroutineTest, WaitsOnScaledAndUnscaledTime) {
    struct Case {
        const char* name;
        float timeScale;
        bool realtime;
        double expectedClock;  // when a 1-second wait started at clock 0 ends
    };
    // A scaled wait of 1 s takes 1 / timeScale seconds of clock: 2.0 at half speed, 0.5 at double
    // speed. A realtime wait takes 1.0 at any scale, even 0.
    const Case cases[] = {
        {"scaled, normal speed", 1.0f, false, 1.0},
        {"scaled, half speed", 0.5f, false, 2.0},
        {"scaled, double speed", 2.0f, false, 0.5},
        {"realtime ignores half speed", 0.5f, true, 1.0},
        {"realtime ignores a stopped clock", 0.0f, true, 1.0},
    };
    for (const Case& c : cases) {
        // A new engine puts the clock back to 0, so the reading at the end is the length of the
        // wait itself.
        RestartEngine();
        host = GameObject::Create("Host")->AddComponent<Host>();
        Time::SetTimeScale(c.timeScale);
        bool done = false;
        if (c.realtime)
            host->StartCoroutine([&]() -> Coroutine {
                co_await engine::WaitForSecondsRealtime{1.0f};
                done = true;
            });
        else
            host->StartCoroutine([&]() -> Coroutine {
                co_await engine::WaitForSeconds{1.0f};
                done = true;
            });
        // All expected times are whole numbers of 0.1 s steps, such as 5 steps for 0.5 and 20 for
        // 2.0, so ending on a frame boundary adds no error and the tolerance only absorbs
        // rounding.
        EXPECT_NEAR(ClockWhen(done), c.expectedClock, 1e-6) << c.name;
    }
}

TEST_F(CoroutineTest, ATimeScaleOfZeroHoldsScaledWaitsUntilTimeRunsAgain) {
    bool done = false;
    host->StartCoroutine([&]() -> Coroutine {
        co_await engine::WaitForSeconds{0.5f};
        done = true;
    });
    // The scale changes after the wait has begun, so a wait already under way must follow the
    // current scale and not the one it started with.
    Time::SetTimeScale(0);
    Engine().StepSeconds(5.0);
    EXPECT_FALSE(done);
    EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 0.0);
    EXPECT_NEAR(Time::UnscaledTime(), 5.0, 1e-4);
    Time::SetTimeScale(1);
    // Slightly more than the 0.5 s wait, so that rounding in the summed frame times cannot leave
    // it short.
    Engine().StepSeconds(0.55);
    EXPECT_TRUE(done);
}

TEST_F(CoroutineTest, ATimeScaleOutOfRangeIsHeldInRange) {
    // The held range is 0 to 100. NaN needs its own row because it compares false with both ends,
    // so a plain clamp would let it through; here it becomes 0.
    const struct {
        float asked;
        float held;
    } cases[] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                 {1000.0f, 100.0f}, {std::numeric_limits<float>::infinity(), 100.0f}};
    for (const auto& c : cases) {
        Time::SetTimeScale(c.asked);
        EXPECT_EQ(Time::TimeScale(), c.held) << c.asked;
    }
}

TEST_F(CoroutineTest, LongFramesAreCappedButRealtimeWaitsStillEnd) {
    // A stalled frame advances time by at most the cap; a real-time wait measured on the same
    // frame time must still end after its length of frame time.
    Engine().Step(5.0);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), Time::MaximumDeltaTime, 1e-6);
    bool done = false;
    host->StartCoroutine([&]() -> Coroutine {
        co_await engine::WaitForSecondsRealtime{1.0f};
        done = true;
    });
    // Three frames add up to at most 0.9 s, short of the 1 s wait; the fourth takes it past the
    // end.
    for (int i = 0; i < 3; ++i) Engine().Step(0.3);
    EXPECT_FALSE(done);
    Engine().Step(0.3);
    EXPECT_TRUE(done);
}

TEST_F(CoroutineTest, FrameEndFixedStepAndConditionWaits) {
    std::vector<std::string> trail;
    // The value -1 means that the fixed-step wait has not ended yet, which differs from a count of
    // 0 steps.
    int fixedSeen = -1;
    bool open = false;
    host->StartCoroutine([&]() -> Coroutine {
        co_await engine::NextFrame{};
        trail.push_back("frame " + std::to_string(Time::FrameCount()));
        co_await engine::WaitForEndOfFrame{};
        trail.push_back("end of frame " + std::to_string(Time::FrameCount()));
        const auto before = Time::FixedStepCount();
        co_await engine::WaitForFixedUpdate{};
        // Must be 1: the coroutine goes on at the first fixed step after the wait began, even when
        // later steps follow.
        fixedSeen = static_cast<int>(Time::FixedStepCount() - before);
        // The condition reads open by reference, so the test can release the coroutine from
        // outside between frames.
        co_await engine::WaitUntil{[&] { return open; }};
        trail.push_back("open at frame " + std::to_string(Time::FrameCount()));
    });
    EXPECT_TRUE(trail.empty()) << "runs synchronously only up to its first wait";
    Engine().StepFrames(1);
    // Both entries carry frame 1: an end-of-frame wait begun during a frame ends in that same
    // frame, not the next.
    EXPECT_EQ(trail, (std::vector<std::string>{"frame 1", "end of frame 1"}));
    Engine().StepFrames(5);
    EXPECT_EQ(fixedSeen, 1);
    // The coroutine is now held by the closed condition, so five more frames have added nothing to
    // the trail.
    EXPECT_EQ(trail.size(), 2u);
    open = true;
    Engine().StepFrames(1);
    // One frame, then five, then one more make 7: the condition is noticed in the first frame
    // after open is set.
    EXPECT_EQ(trail.back(), "open at frame 7");
}

TEST_F(CoroutineTest, NestedCoroutinesRunToTheEndBeforeTheCallerGoesOn) {
    std::vector<int> order;
    // A coroutine lambda reads its captures through the closure object, so inner is a named local
    // that outlives both runs. The id is a parameter and is copied into each coroutine.
    auto inner = [&](int id) -> Coroutine {
        order.push_back(id);
        co_await engine::NextFrame{};
        order.push_back(id + 1);
    };
    host->StartCoroutine([&]() -> Coroutine {
        co_await inner(10);
        co_await inner(20);
        order.push_back(99);
    });
    Engine().StepFrames(3);
    // The 11 before 20 shows that the second inner coroutine starts only after the first has
    // finished, and 99 that the caller resumes after both.
    EXPECT_EQ(order, (std::vector<int>{10, 11, 20, 21, 99}));
    EXPECT_EQ(Engine().RunningCoroutineCount(), 0u);
}

TEST_F(CoroutineTest, StopByHandleByNameAndByDeactivation) {
    int a = 0, b = 0, c = 0;
    // Returns a starter for an endless coroutine that adds 1 to n per frame. The capture refers to
    // the caller's variable and not to the parameter, so it stays valid after counter returns.
    auto counter = [](int& n) {
        return [&n]() -> Coroutine {
            for (;;) {
                co_await engine::NextFrame{};
                ++n;
            }
        };
    };
    int named = 0;
    auto handleA = host->StartCoroutine(counter(a));
    host->StartCoroutine("blink", counter(named));
    // Two coroutines may share a name. Both add to named, which gives 2 × 2 = 4 after two frames,
    // and one stop by name must end both.
    host->StartCoroutine("blink", counter(named));
    host->StartCoroutine(counter(b));
    Engine().StepFrames(2);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(named, 4);

    host->StopCoroutine(handleA);
    EXPECT_FALSE(host->IsCoroutineRunning(handleA));
    host->StopCoroutine("blink");
    Engine().StepFrames(2);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(named, 4);
    // The unnamed coroutine has counted all four frames, so stopping by handle and by name left it
    // alone.
    EXPECT_EQ(b, 4);
    host->StopCoroutine(handleA);  // stopping twice is harmless

    // Deactivating the owner's object stops its coroutines; reactivating does not restart them.
    auto handleC = host->StartCoroutine(counter(c));
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(host->IsCoroutineRunning(handleC));
    host->gameObject()->SetActive(true);
    Engine().StepFrames(2);
    // It was stopped before its first frame came, so c never moved. The older counter behind b
    // ended with the same deactivation and stays at 4.
    EXPECT_EQ(c, 0);
    EXPECT_EQ(b, 4);

    // An inactive owner cannot start one.
    host->gameObject()->SetActive(false);
    engine::LogCapture log;
    // The refused start returns a handle that tests false and writes one log line, rather than
    // throwing.
    EXPECT_FALSE(host->StartCoroutine(counter(c)));
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(CoroutineTest, ACoroutineMayStopItselfOrItsOwner) {
    int after = 0;
    engine::CoroutineHandle self;
    // The body reads self only after its first wait. By then StartCoroutine has returned and the
    // handle has been assigned.
    self = host->StartCoroutine([&]() -> Coroutine {
        co_await engine::NextFrame{};
        // Stopping from inside does not cut the running code short: the body goes on to its next
        // wait and is never resumed from there, so after stays 0.
        host->StopCoroutine(self);
        co_await engine::NextFrame{};
        ++after;
    });
    host->StartCoroutine([&]() -> Coroutine {
        co_await engine::NextFrame{};
        host->StopAllCoroutines();
        co_await engine::NextFrame{};
        ++after;
    });
    Engine().StepFrames(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(Engine().RunningCoroutineCount(), 0u);
}

TEST_F(CoroutineTest, FailuresEndTheCoroutineWithOneLogLine) {
    // The capture opens before either coroutine starts, so a condition that is evaluated at once
    // is covered too.
    engine::LogCapture log;
    int resumed = 0;
    // The throw comes after a wait, so the exception arises while the engine is stepping a nested
    // coroutine and not inside StartCoroutine.
    auto failing = []() -> Coroutine {
        co_await engine::NextFrame{};
        throw std::runtime_error("inner broke");
    };
    host->StartCoroutine("outer", [&]() -> Coroutine {
        co_await failing();
        ++resumed;  // the caller does not go on after a failure below it
    });
    host->StartCoroutine([&]() -> Coroutine {
        co_await engine::WaitUntil{[]() -> bool { throw std::runtime_error("condition broke"); }};
        ++resumed;
    });
    Engine().StepFrames(3);
    EXPECT_EQ(resumed, 0);
    // The failure passes through two levels, failing and its caller, yet must be logged once and
    // not once per level.
    EXPECT_EQ(log.Count("inner broke"), 1);
    EXPECT_EQ(log.Count("condition broke"), 1);
    EXPECT_EQ(Engine().RunningCoroutineCount(), 0u);
}

}  // namespace
