/*
 * Drives a text countdown or count-up from one coroutine per count. StartTime resets the value and
 * launches Step, which waits out each interval, changes currentTime, redraws, and at the end
 * closes or restarts the timer before running the action. isBegin and the enabled flag say whether
 * a count exists, isTiming only whether its clock advances. The date functions at the end are
 * separate helpers over the preference store.
 */
#include "framework/scheduling/Timer.h"

#include <cmath>
#include <cstdlib>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "framework/helpers/SomeExtend.h"
#include "framework/helpers/StringHelper.h"

namespace framework {

Timer* Timer::CreateTimer(engine::GameObject* target, float length, int format, int space, bool once, bool isAutoStart,
                          std::function<void()> onEnd) {
    if (!target) return nullptr;
    // The old timer must be gone before the new one is added; its count ends without running its
    // action.
    if (Timer* old = target->GetComponent<Timer>()) engine::Object::DestroyImmediate(old);
    Timer* timer = target->AddComponent<Timer>();
    timer->allLength = length;
    timer->timeFormat = format;
    timer->refreshSpace = space;
    timer->isOnce = once;
    timer->action = std::move(onEnd);
    timer->currentTime = space <= 0 ? length : 0;
    timer->ShowCurrent();
    if (isAutoStart) timer->StartTime();
    return timer;
}

Timer* Timer::CreateTimer(engine::GameObject* target, float length, std::function<void()> onEnd, bool isAutoStart) {
    if (!target) return nullptr;
    // An existing timer is reused here and keeps its step, format and text. If it is already
    // counting, StartTime does nothing, and the running count goes on with the new action and
    // length.
    Timer* timer = target->GetOrAddComponent<Timer>();
    timer->action = std::move(onEnd);
    timer->allLength = length;
    timer->isOnce = true;
    if (isAutoStart) timer->StartTime();
    return timer;
}

void Timer::Awake() {
    if (!timerText) timerText = gameObject()->GetComponent<engine::Text>();
}

void Timer::InitTimer(float newLength) {
    // Zero means "keep the present length", which is what StartTime passes.
    if (newLength != 0) allLength = newLength;
    currentTime = refreshSpace <= 0 ? allLength : 0;
    ShowCurrent();
}

void Timer::StartTime() {
    // A second start during a count is ignored, so the count isn't doubled or set back.
    if (!gameObject()->ActiveInHierarchy() || isBegin) return;
    // Must come before Step starts, since Step ends as soon as it finds the component disabled.
    SetEnabled(true);
    InitTimer(0);
    isBegin = true;
    isTiming = true;
    // A step of an earlier count that has not reached its next check yet must not run on.
    StopCoroutine(step_);
    step_ = StartCoroutine(Step());
}

engine::Coroutine Timer::Step() {
    for (;;) {
        // With refreshSpace 0 nothing is waited for: currentTime starts at allLength, CountOver is
        // true at once, and the action runs straight away.
        const float length = static_cast<float>(std::abs(refreshSpace));
        float counted = 0;
        // Each interval starts again from zero and ends on a frame boundary: with frames of 0.4 s,
        // a 1 s step takes three frames.
        while (counted < length) {
            co_await engine::WaitForEndOfFrame{};
            if (!Enabled()) break;
            // While paused, the loop still passes frames but adds no time.
            if (isTiming) counted += engine::Time::DeltaTime();
        }
        if (!Enabled() || !isBegin) co_return;
        currentTime += static_cast<float>(refreshSpace);
        ShowCurrent();
        // The last value may pass the goal: counting up to 10 by 3 shows 3, 6, 9 and ends at 12.
        if (!CountOver()) continue;
        // Both branches clear isBegin before the action runs, so the action sees a finished count.
        if (isOnce) CloseTimer();
        else ResetTimer(true, 0);
        SomeExtend::MyInvoke(action);
        co_return;
    }
}

void Timer::CloseTimer() {
    isBegin = false;
    SetEnabled(false);
}

// Without this, a timer disabled in mid-count would refuse every later StartTime.
void Timer::OnDisable() { isBegin = false; }

void Timer::DestroyTimer() {
    CloseTimer();
    engine::Object::Destroy(this);
}

void Timer::ResetTimer(bool isStartTime, float newLength) {
    CloseTimer();
    // The restart waits for the end of the frame, so a Step that called this method has finished
    // by then. The InitTimer(0) inside StartTime keeps the length set here.
    StartCoroutine(std::function<engine::Coroutine()>([this, isStartTime, newLength]() -> engine::Coroutine {
        co_await engine::WaitForEndOfFrame{};
        InitTimer(newLength);
        if (isStartTime) StartTime();
    }));
}

std::string Timer::GetTimerText(float time, int format) {
    const int t = static_cast<int>(time);
    seconds = t % 60;
    hours = time >= 3600 ? t / 3600 : 0;
    // Needs seconds and hours worked out first: 3725 gives 5 seconds, 1 hour and (3725 - 3600 - 5)
    // / 60 = 2 minutes. Format 2 then shows only the 2 and the 5, without the hour.
    minutes = static_cast<int>((time - static_cast<float>(hours * 3600) - static_cast<float>(seconds)) / 60.0f);
    switch (format) {
        case 1: return GetTimeText(hours) + ":" + GetTimeText(minutes) + ":" + GetTimeText(seconds);
        case 2: return GetTimeText(minutes) + ":" + GetTimeText(seconds);
        case 3: return GetTimeText(seconds);
        default: return "";
    }
}

std::string Timer::GetTimeText(int time) { return StringHelper::GetTimeText(time); }

void Timer::SetTimeText(const std::string& text) {
    if (engine::Text* widget = timerText.Get()) widget->SetText(text);
}

// Flushes the store at once, unlike TimeHelper::SaveTime.
void Timer::SavaDateTime(const std::string& timeKey, const DateTime& saveTime) {
    engine::PlayerPrefs::SetString(timeKey, saveTime.ToRoundTrip());
    engine::PlayerPrefs::Save();
}

// On failure getDateTime keeps the value the caller gave it.
bool Timer::TryGetDateTime(const std::string& key, DateTime& getDateTime) {
    const std::string text = engine::PlayerPrefs::GetString(key);
    if (text.empty()) return false;
    const auto parsed = DateTime::ParseRoundTrip(text);
    if (!parsed) return false;
    getDateTime = *parsed;
    return true;
}

bool Timer::TryGetDateTime(TimeHelperType tppe, DateTime& getDateTime) {
    return TryGetDateTime(TimeHelper::KeyOf(tppe), getDateTime);
}

}  // namespace framework
