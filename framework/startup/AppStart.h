#pragma once
// The entry component of the first scene. It keeps its object alive across scene loads and, on
// its first frame (StartGo): opens the loading screen, copies its build switches into AppConst
// and Debuger, wipes saved data when told to, keeps the screen awake and initialises the
// managers in their fixed order (InitManager). It raises OnGloobalFocus whenever the game gains
// (true) or loses (false) focus.
//
// Subsystems built on top of the framework plug their parts in through Hooks(), which is held
// per engine (a new engine starts with none): the work of each start-up step (SetInitStep, by
// StartStep), the loading screen, the interstitial shown when loading ends and the lobby that
// follows. Each subsystem does this in its layer's registration function (docs/seams.md).
#include <functional>
#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "framework/startup/GameChannel.h"
#include "framework/startup/StartStep.h"

namespace framework {

class AppStart : public engine::Component {
public:
    // Switches of the build, given by the entry object's layout properties.
    bool openDebugerLog = false;
    bool ClearData = false;
    bool debugMode = false;
    bool openAllLevel = false;
    bool CanClickCell = false;
    GameChannel gameChannel = GameChannel::Google;

    // What the subsystems above plug into the start-up, one set per engine.
    struct StartHooks {
        // The work of each step, indexed by StartStep; a step without work is skipped.
        std::array<std::function<void()>, kStartStepCount> steps;
        // Opens the loading screen; it runs `finished` once its bar is done. Unset: no loading
        // screen, and nothing finishes.
        std::function<void(std::function<void()> finished)> OpenLoadingScreen;
        // Shows an interstitial and runs `continuation` exactly once. Unset: the continuation
        // runs at once.
        std::function<void(std::function<void()> continuation)> ShowInterAd;
        // What follows the loading screen (the lobby opening). Unset: nothing.
        std::function<void()> OpenLobby;
        // Subscribers to focus changes (the player record saves itself on it).
        engine::MulticastDelegate<void(bool)> OnGloobalFocus;
    };
    static StartHooks& Hooks();
    // Sets (or replaces) the work of one step.
    static void SetInitStep(StartStep step, std::function<void()> run);
    static engine::MulticastDelegate<void(bool)>& OnGloobalFocus() { return Hooks().OnGloobalFocus; }
    // Ends the manager start from inside a step when the game cannot run (missing tables, ...):
    // the reason is logged as an error, the remaining steps are skipped and the game quits.
    static void StopStartUp(const std::string& reason);
    static bool StartUpStopped();

    void StartGo();
    void InitManager();
    // Developer scenes, tests and benchmarks: puts the entry component into the active scene
    // and runs the manager start at once, without the loading screen and the lobby that follow
    // it in the game. The store channel is the game's (`gameChannel`, Google), so the ad and
    // billing back ends are the game's too. The component stays enabled, so that focus changes
    // still reach the subscribers (the record saves itself when the game loses focus); its
    // first frame does nothing.
    static AppStart* StartManagersNow();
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
    struct RunState {
        bool startUpStopped = false;
    };
    void CopySwitches();
    void WipeSavedData();
    bool overLoaded_ = false;
    bool startedAlready_ = false;  // StartManagersNow ran the manager start
};

}  // namespace framework
