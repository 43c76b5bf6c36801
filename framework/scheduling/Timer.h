#pragma once
// Counts a text widget down (refreshSpace < 0) or up (> 0) in steps of |refreshSpace| seconds
// of scaled time, showing the value as hh:mm:ss (format 1), mm:ss (2) or ss (3). At the end it
// stops (isOnce) or starts again, then runs `action`. Pausing stops the step's clock; closing,
// disabling or destroying the component ends the count.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "framework/scheduling/DateTime.h"
#include "framework/scheduling/TimeHelper.h"

namespace framework {

class Timer : public engine::Component {
public:
    static inline const std::string FMT = "O";

    float allLength = 10;
    int refreshSpace = -1;
    int timeFormat = 1;
    bool isOnce = false;
    std::function<void()> action;
    float currentTime = 0;
    engine::Ref<engine::Text> timerText;
    bool isBegin = false;
    bool isTiming = false;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    static Timer* CreateTimer(engine::GameObject* target, float allLength, int timeFormat, int refreshSpace, bool isOnce,
                              bool isAutoStart, std::function<void()> action);
    static Timer* CreateTimer(engine::GameObject* target, float allLength, std::function<void()> action, bool isAutoStart);

    void InitTimer(float newLength);
    void StartTime();
    void PauseTime() { isTiming = false; }
    void ContinueTime() { isTiming = true; }
    void CloseTimer();
    void DestroyTimer();
    void ResetTimer(bool isStartTime, float newLength);

    std::string GetTimerText(float time, int format);
    static std::string GetTimeText(int time);
    void SetTimeText(const std::string& text);

    static void SavaDateTime(const std::string& timeKey, const DateTime& saveTime);
    static bool TryGetDateTime(TimeHelperType tppe, DateTime& getDateTime);
    static bool TryGetDateTime(const std::string& key, DateTime& getDateTime);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Coroutine Step();
    bool CountOver() const { return refreshSpace < 0 ? !(currentTime > 0) : !(currentTime < allLength); }
    void ShowCurrent() { SetTimeText(GetTimerText(currentTime, timeFormat)); }
    engine::CoroutineHandle step_;
};

}  // namespace framework
