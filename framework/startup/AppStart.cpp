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
#include "framework/assets/ObjectPool.h"
#include "framework/sound/SoundManager.h"
#include "framework/scheduling/TimeManager.h"
#include "framework/helpers/SomeExtend.h"

namespace framework {
namespace {
// Where the player record keeps its save file, relative to the data folder.
constexpr const char* kSaveFile = "Record/GameData.sav";

// The fixed order; the framework's own managers carry their work, the others are filled in by
// the subsystems that own them.
std::vector<AppStart::InitStep> DefaultSteps() {
    return {
        {"SDKManager", {}},
        {"RecordManager.Init", {}},
        {"CSVManager.Init", {}},
        {"ObjectPool.Init", [] { ObjectPool::Instance()->Init(); }},
        {"RecordManager.ReadConfig", {}},
        {"GuideManager.Init", {}},
        {"SoundManager.Init", [] { SoundManager::Instance()->Init(); }},
        {"TimeManager.Init", [] { TimeManager::Instance()->Init(); }},
        {"SoundManager.SetBgOpenOrClose",
         [] { SoundManager::Instance()->SetBgOpenOrClose(SoundManager::Settings().OpenMusic()); }},
        {"SoundManager.SetEffectOpenOrClose",
         [] { SoundManager::Instance()->SetEffectOpenOrClose(SoundManager::Settings().OpenSound()); }},
        {"AdsSuperManager.Init", {}},
        {"GooseryManager.Init", {}},
    };
}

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

std::vector<AppStart::InitStep>& AppStart::InitSteps() {
    static std::vector<InitStep> steps = DefaultSteps();
    return steps;
}

bool AppStart::SetInitStep(const std::string& name, std::function<void()> run) {
    for (auto& step : InitSteps()) {
        if (step.name == name) {
            step.run = std::move(run);
            return true;
        }
    }
    engine::Log::Error("AppStart: no start-up step named " + name);
    return false;
}

void AppStart::ResetForTest() {
    InitSteps() = DefaultSteps();
    OpenLoadingScreen = {};
    ShowInterAd = {};
    OpenLobby = {};
    OnGloobalFocus.Clear();
    startUpStopped_ = false;
}

void AppStart::StopStartUp(const std::string& reason) {
    engine::Log::Error("Start-up stopped: " + reason);
    startUpStopped_ = true;
    engine::Application::Quit();
}

void AppStart::ApplyProperties(const nlohmann::json& properties) {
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

void AppStart::Awake() { engine::Engine::Current().DontDestroyOnLoad(gameObject()); }

void AppStart::Start() { StartGo(); }

void AppStart::StartGo() {
    if (OpenLoadingScreen) OpenLoadingScreen([ref = engine::MakeRef(this)] {
            if (AppStart* self = ref.Get()) self->OverLoading();
        });
    CopySwitches();
    if (openDebugerLog) Debuger::Log("persistentDataPath: " + engine::Application::PersistentDataPath().string());
    if (ClearData) WipeSavedData();
    engine::Application::SetKeepScreenOn(true);
    AppConst::DebugMode = debugMode;
    AppConst::Channel = gameChannel;
    InitManager();
}

void AppStart::CopySwitches() {
    Debuger::debugEnable = openDebugerLog;
    AppConst::IsOpenLog = openDebugerLog;
    AppConst::openAllLevel = openAllLevel;
    AppConst::CanClickCell = CanClickCell;
}

void AppStart::WipeSavedData() {
    std::error_code ec;
    std::filesystem::remove(engine::Application::PersistentDataPath() / kSaveFile, ec);
    engine::PlayerPrefs::DeleteAll();
}

void AppStart::InitManager() {
    for (const auto& step : InitSteps()) {
        if (startUpStopped_) return;
        SomeExtend::MyInvoke(step.run);
    }
}

void AppStart::OverLoading() {
    if (overLoaded_) return;
    overLoaded_ = true;
    auto continuation = [] { SomeExtend::MyInvoke(OpenLobby); };
    if (ShowInterAd) ShowInterAd(continuation);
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
    if (!OnGloobalFocus.IsEmpty()) OnGloobalFocus.Invoke(hasFocus);
}

}  // namespace framework
