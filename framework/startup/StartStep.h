#pragma once
// The steps of the manager start-up, in the fixed order AppStart runs them. A subsystem names
// the step it fills by this type, so a misspelt or missing step does not compile.
#include <array>
#include <cstddef>

namespace framework {

enum class StartStep {
    SDKManager,
    RecordManager_Init,
    CSVManager_Init,
    ObjectPool_Init,
    RecordManager_ReadConfig,
    GuideManager_Init,
    SoundManager_Init,
    TimeManager_Init,
    SoundManager_SetBgOpenOrClose,
    SoundManager_SetEffectOpenOrClose,
    AdsSuperManager_Init,
    GooseryManager_Init,
};

inline constexpr size_t kStartStepCount = static_cast<size_t>(StartStep::GooseryManager_Init) + 1;

// Every step in running order.
constexpr std::array<StartStep, kStartStepCount> AllStartSteps() {
    std::array<StartStep, kStartStepCount> steps{};
    for (size_t i = 0; i < kStartStepCount; ++i) steps[i] = static_cast<StartStep>(i);
    return steps;
}

// The manager call a step stands for ("RecordManager.Init"), for log lines.
constexpr const char* StartStepName(StartStep step) {
    switch (step) {
        case StartStep::SDKManager: return "SDKManager";
        case StartStep::RecordManager_Init: return "RecordManager.Init";
        case StartStep::CSVManager_Init: return "CSVManager.Init";
        case StartStep::ObjectPool_Init: return "ObjectPool.Init";
        case StartStep::RecordManager_ReadConfig: return "RecordManager.ReadConfig";
        case StartStep::GuideManager_Init: return "GuideManager.Init";
        case StartStep::SoundManager_Init: return "SoundManager.Init";
        case StartStep::TimeManager_Init: return "TimeManager.Init";
        case StartStep::SoundManager_SetBgOpenOrClose: return "SoundManager.SetBgOpenOrClose";
        case StartStep::SoundManager_SetEffectOpenOrClose: return "SoundManager.SetEffectOpenOrClose";
        case StartStep::AdsSuperManager_Init: return "AdsSuperManager.Init";
        case StartStep::GooseryManager_Init: return "GooseryManager.Init";
    }
    return "?";
}

}  // namespace framework
