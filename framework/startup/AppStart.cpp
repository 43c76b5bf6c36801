/*
 * Runs the start-up from one component and a set of hooks kept per engine. StartGo first opens the
 * loading screen, giving it OverLoading as its finish callback, and then wipes data if told to and
 * walks the steps in InitManager. When the screen reports that it is done, OverLoading goes
 * through the interstitial hook to the lobby hook. A hook has to be set before the start-up
 * reaches it, because it is looked up at that moment and skipped when empty.
 */
#include "framework/startup/AppStart.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "framework/startup/AppConst.h"
#include "framework/helpers/ArrayHelper.h"
#include "framework/managers/Debuger.h"
#include "framework/helpers/SomeExtend.h"
#include "framework/scheduling/SchudleManger.h"

namespace framework {
namespace {
// Where the player record keeps its save file, relative to the data folder.
constexpr const char* kSaveFile = "Record/GameData.sav";

// Accepts the number or the exact, case-sensitive name: 1 and "Google" both give Google, while 7,
// "google" or true log a warning and return the fallback.
GameChannel ChannelFromJson(const nlohmann::json& value, GameChannel fallback) {
    if (value.is_number_integer()) {
        const int v = value.get<int>();
        if (v >= 0 && v <= 3) return static_cast<GameChannel>(v);
    } else if (value.is_string()) {
        const std::string name = value.get<std::string>();
        if (name == "Amazon") return GameChannel::Amazon;
        if (name == "Google") return GameChannel::Google;
        if (name == "AppleStore") return GameChannel::AppleStore;
        if (name == "None") return GameChannel::None;
    }
    engine::Log::Warning("AppStart: unknown gameChannel " + value.dump() + ", keeping the default");
    return fallback;
}
}  // namespace

AppStart::StartHooks& AppStart::Hooks() { return engine::Engine::Local<StartHooks>(); }

// The loop in InitManager looks each step up just before running it, so a step may still set the
// work of a later one; work set for a step already passed is not run by that loop.
void AppStart::SetInitStep(StartStep step, std::function<void()> run) {
    Hooks().steps[static_cast<size_t>(step)] = std::move(run);
}

bool AppStart::StartUpStopped() { return engine::Engine::Local<RunState>().startUpStopped; }

// The flag is read between steps, so the step that calls this still runs on to its own end and
// should return soon after the call.
void AppStart::StopStartUp(const std::string& reason) {
    engine::Log::Error("Start-up stopped: " + reason);
    engine::Engine::Local<RunState>().startUpStopped = true;
    engine::Application::Quit();
}

void AppStart::ApplyProperties(const nlohmann::json& properties) {
    // A missing key silently keeps the field's value, while a value of another type, such as 1 for
    // "debugMode", keeps it with a warning.
    auto flag = [&](const char* key, bool& field) {
        auto it = properties.find(key);
        if (it == properties.end()) return;
        if (it->is_boolean()) field = it->get<bool>();
        else engine::Log::Warning(std::string("AppStart: ") + key + " is not a flag, keeping the default");
    };
    flag("openDebugerLog", openDebugerLog);
    flag("ClearData", ClearData);
    flag("debugMode", debugMode);
    flag("openAllLevel", openAllLevel);
    flag("CanClickCell", CanClickCell);
    if (auto it = properties.find("gameChannel"); it != properties.end()) gameChannel = ChannelFromJson(*it, gameChannel);
}

void AppStart::Awake() {
    engine::Engine::Current().DontDestroyOnLoad(gameObject());
    // The frame scheduler exists before the first frame, so that the first Schudle of a run
    // (from any Update) is serviced in that very frame.
    SchudleManger::Instance();
}

void AppStart::Start() {
    if (!startedAlready_) StartGo();
}

void AppStart::StartGo() {
    const auto openLoadingScreen = Hooks().OpenLoadingScreen;  // copied: it may replace itself
    // The screen may finish after this component is gone, so the callback holds a reference it can
    // test and then does nothing.
    if (openLoadingScreen) openLoadingScreen([ref = engine::MakeRef(this)] {
            if (AppStart* self = ref.Get()) self->OverLoading();
        });
    CopySwitches();
    if (openDebugerLog) Debuger::Log("persistentDataPath: " + engine::Application::PersistentDataPath().string());
    // Wiped before InitManager, so that a step which loads the record or reads preferences does
    // not pick up the old values.
    if (ClearData) WipeSavedData();
    engine::Application::SetKeepScreenOn(true);
    AppConst::DebugMode = debugMode;
    AppConst::Channel = gameChannel;
    InitManager();
}

AppStart* AppStart::StartManagersNow() {
    auto* start = engine::GameObject::Create("AppStart")->AddComponent<AppStart>();
    // Set before the first frame calls Start, which would otherwise run StartGo and carry out the
    // steps a second time.
    start->startedAlready_ = true;
    // The store channel decides which ad and billing back ends the managers make.
    AppConst::Channel = start->gameChannel;
    start->InitManager();
    return start;
}

void AppStart::CopySwitches() {
    Debuger::debugEnable = openDebugerLog;
    AppConst::IsOpenLog = openDebugerLog;
    AppConst::openAllLevel = openAllLevel || AppConst::openAllLevelFlag;
    AppConst::CanClickCell = CanClickCell;
}

void AppStart::WipeSavedData() {
    std::error_code ec;
    // With the error_code overload a failed removal does not throw, so the preferences are deleted
    // whether or not the save file could be removed.
    std::filesystem::remove(engine::Application::PersistentDataPath() / kSaveFile, ec);
    engine::PlayerPrefs::DeleteAll();
}

void AppStart::InitManager() {
    for (StartStep step : AllStartSteps()) {
        // Asked before each step because the previous one may have called StopStartUp; the flag
        // belongs to the engine, so a later InitManager in the same engine runs no step either.
        if (StartUpStopped()) return;
        // Copied: a step may replace its own work.
        const std::function<void()> run = Hooks().steps[static_cast<size_t>(step)];
        SomeExtend::MyInvoke(run);
    }
}

void AppStart::OverLoading() {
    if (overLoaded_) return;
    // Set before the hooks run, so that a second finish report, even one made from inside the ad,
    // cannot open the lobby twice.
    overLoaded_ = true;
    // Captures nothing and looks up OpenLobby when it runs, so it still works if this component is
    // destroyed while the ad is showing.
    auto continuation = [] {
        const std::function<void()> openLobby = Hooks().OpenLobby;
        SomeExtend::MyInvoke(openLobby);
    };
    const std::function<void(std::function<void()>)> showInterAd = Hooks().ShowInterAd;
    if (showInterAd) showInterAd(continuation);
    else continuation();
}

int AppStart::GetSum(const std::vector<int>& list) {
    int sum = 0;
    for (int v : list) sum += v;
    return sum;
}

int AppStart::Test() {
    int reached = 0;
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<int> steps;
        for (int i = 0; i < 20; ++i) {
            // The sum before the draw decides the step back: from 4 it is -2, from 1 it is -1, so
            // a walk never goes below 0. The quickest success is four draws of +3, which reach 12.
            const int sum = GetSum(steps);
            if (engine::Random::Range(0, 100) < 70) steps.push_back(3);
            else steps.push_back(sum > 2 ? -2 : -sum);
            if (GetSum(steps) >= 12) {
                engine::Log::Info(ArrayHelper::ListValueToString(steps, [](int v) { return v; }));
                ++reached;
                break;
            }
        }
    }
    return reached;
}

void AppStart::OnApplicationFocus(bool hasFocus) {
    auto& subscribers = OnGloobalFocus();
    // With no subscriber the change is dropped; one added later is not told of it.
    if (!subscribers.IsEmpty()) subscribers.Invoke(hasFocus);
}

}  // namespace framework
