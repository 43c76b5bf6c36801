// Count-down and count-up timers on a text widget.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "framework/scheduling/Timer.h"
#include "tests/support/TestEngine.h"

using namespace framework;

namespace {
// Each test gets a fresh Clock object with a Text component. CreateTimer is given only the object,
// so Shown() reads what the timer itself wrote to the Text beside it.
class Timers : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = engine::GameObject::Create("Clock");
        text = go->AddComponent<engine::Text>();
    }
    std::string Shown() const { return text->GetText(); }
    engine::GameObject* go = nullptr;
    engine::Text* text = nullptr;
};
}  // namespace

TEST_F(Timers, CountDownShowsEachSecondAndEndsOnce) {
    int ends = 0;
    auto* timer = Timer::CreateTimer(go, 5, 1, -1, true, true, [&] { ++ends; });
    EXPECT_EQ(Shown(), "00:00:05");
    // The extra 0.02 s carries the clock safely past the one-second tick. With the 4.1 s below the
    // total is 5.12 s, just past the fifth and last tick.
    Engine().StepSeconds(1.02);
    EXPECT_EQ(Shown(), "00:00:04");
    Engine().StepSeconds(4.1);
    EXPECT_EQ(Shown(), "00:00:00");
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timer->isBegin);
    Engine().StepSeconds(3.0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Shown(), "00:00:00");
}

TEST_F(Timers, PauseKeepsTheValueAndContinueNeedsAFullStep) {
    auto* timer = Timer::CreateTimer(go, 10, 2, -1, true, true, {});
    Engine().StepSeconds(0.5);
    timer->PauseTime();
    Engine().StepSeconds(3.0);
    EXPECT_EQ(Shown(), "00:10");
    timer->ContinueTime();
    // Only running time counts: 0.5 + 0.4 = 0.9 s is short of a tick, and the next 0.2 s makes 1.1
    // s.
    Engine().StepSeconds(0.4);
    EXPECT_EQ(Shown(), "00:10");  // the half second before the pause still counts
    Engine().StepSeconds(0.2);
    EXPECT_EQ(Shown(), "00:09");
    timer->CloseTimer();
    Engine().StepSeconds(2.0);
    EXPECT_EQ(Shown(), "00:09");
}

TEST_F(Timers, RepeatingCountUpStartsAgain) {
    int ends = 0;
    Timer::CreateTimer(go, 2, 3, 1, false, true, [&] { ++ends; });
    EXPECT_EQ(Shown(), "00");
    Engine().StepSeconds(2.05);
    EXPECT_EQ(ends, 1);
    Engine().StepSeconds(0.1);
    EXPECT_EQ(Shown(), "00");  // started again from the beginning
    // This brings the total to 4.25 s, past the end of the second two-second run but not of a
    // third.
    Engine().StepSeconds(2.1);
    EXPECT_EQ(ends, 2);
}

TEST_F(Timers, TextFormatsAndSavedDates) {
    auto* timer = Timer::CreateTimer(go, 0, 1, -1, true, false, {});
    EXPECT_EQ(timer->GetTimerText(3725, 1), "01:02:05");
    EXPECT_EQ(timer->hours, 1);
    EXPECT_EQ(timer->GetTimerText(59, 2), "00:59");
    // 3700 s is 1 h 1 min 40 s. Format 2 drops the hours instead of folding them into the minutes,
    // so 61 minutes show as 01.
    EXPECT_EQ(timer->GetTimerText(3700, 2), "01:40");
    EXPECT_EQ(timer->GetTimerText(7, 3), "07");
    EXPECT_EQ(timer->GetTimerText(7, 9), "");

    DateTime out;
    EXPECT_FALSE(Timer::TryGetDateTime("Free_Bonus", out));
    const DateTime when = DateTime::FromParts(2025, 6, 1, 8, 30, 0);
    Timer::SavaDateTime("Free_Bonus", when);
    // The enum overload reads the same entry that was stored under the text key.
    ASSERT_TRUE(Timer::TryGetDateTime(TimeHelperType::Free_Bonus, out));
    EXPECT_EQ(out, when);
    engine::PlayerPrefs::SetString("Free_Bonus", "garbage");
    EXPECT_FALSE(Timer::TryGetDateTime("Free_Bonus", out));
}

TEST_F(Timers, RestartingInTheFrameOfAClose) {
    // Closing and starting again before the old step's next check leaves one count running.
    auto* timer = Timer::CreateTimer(go, 10, 3, -1, true, true, {});
    Engine().StepSeconds(0.5);
    timer->CloseTimer();
    timer->StartTime();
    EXPECT_EQ(Shown(), "10");
    // A surviving old step would fall due 0.5 s after the restart and the new one at 1 s, which
    // would show 08 here.
    Engine().StepSeconds(1.02);
    EXPECT_EQ(Shown(), "09");
    Engine().StepSeconds(1.0);
    EXPECT_EQ(Shown(), "08");
}
