#pragma once
// The entry component of the first scene. It keeps its object alive across scene loads and, on
// its first frame (StartGo): opens the loading screen, copies its build switches into AppConst
// and Debuger, wipes saved data when told to, keeps the screen awake and initialises the
// managers in their fixed order (InitManager). It raises OnGloobalFocus whenever the game gains
// (true) or loses (false) focus.
//
// Subsystems built on top of the framework plug their parts in before the first frame: each
// manager step of InitSteps() by name (SetInitStep), the loading screen (OpenLoadingScreen) and
// the interstitial shown when loading ends (ShowInterAd).
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "framework/startup/GameChannel.h"

namespace framework {

class AppStart : public engine::Component {
public:
    // Subscribers to focus changes (the player record saves itself on it).
    static inline engine::MulticastDelegate<void(bool)> OnGloobalFocus;

    // Switches of the build, given by the entry object's layout properties.
    bool openDebugerLog = false;
    bool ClearData = false;
    bool debugMode = false;
    bool openAllLevel = false;
    bool CanClickCell = false;
    GameChannel gameChannel = GameChannel::Google;

    // One step of the manager initialisation; a step without work is skipped.
    struct InitStep {
        std::string name;
        std::function<void()> run;
    };
    // The steps in their fixed order: "SDKManager", "RecordManager.Init", "CSVManager.Init",
    // "ObjectPool.Init", "RecordManager.ReadConfig", "GuideManager.Init", "SoundManager.Init",
    // "TimeManager.Init", "SoundManager.SetBgOpenOrClose", "SoundManager.SetEffectOpenOrClose",
    // "AdsSuperManager.Init", "GooseryManager.Init".
    static std::vector<InitStep>& InitSteps();
    // Sets the work of the named step; false (and a log line) when there is no such step.
    static bool SetInitStep(const std::string& name, std::function<void()> run);
    // Restores the framework's own steps and clears every hook (tests).
    static void ResetForTest();
    // Ends the manager start from inside a step when the game cannot run (missing tables, ...):
    // the reason is logged as an error, the remaining steps are skipped and the game quits.
    static void StopStartUp(const std::string& reason);
    static bool StartUpStopped() { return startUpStopped_; }

    // Opens the loading screen; it runs `finished` once its bar is done. Unset: no loading
    // screen, and nothing finishes.
    static inline std::function<void(std::function<void()> finished)> OpenLoadingScreen;
    // Shows an interstitial and runs `continuation` exactly once. Unset: the continuation runs
    // at once.
    static inline std::function<void(std::function<void()> continuation)> ShowInterAd;
    // What follows the loading screen (the lobby opening). Unset: nothing.
    static inline std::function<void()> OpenLobby;

    void StartGo();
    void InitManager();
    // Runs once, when the loading screen has finished.
    void OverLoading();

    void ApplyProperties(const nlohmann::json& properties) override;

    // Developer simulation: 200 random walks of at most 20 steps (+3 on a draw below 70 of
    // 0..99, else -2 while the sum is above 2, else back to 0); a walk reaching 12 is logged.
    // Returns how many walks reached 12.
    static int Test();
    static int GetSum(const std::vector<int>& list);

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    static inline bool startUpStopped_ = false;
    void CopySwitches();
    void WipeSavedData();
    bool overLoaded_ = false;
};

}  // namespace framework
