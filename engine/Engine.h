#pragma once
// The engine: owns the scenes, runs the frame loop and the coroutines, keeps the live
// components, and raises application events. One engine exists at a time (Engine::Current()).
//
// Frame order (RunFrame):
//   1. time       the clock is read; unscaled and scaled deltas are set (capped)
//   2. Input      input stage systems (event system)
//   3. Start      for every active, enabled component that has not started (in creation order)
//   4. fixed      FixedUpdate and WaitForFixedUpdate coroutines, once per elapsed fixed step;
//                 then Start again for components created since step 3
//   5. Update     for every active, enabled, started component, in creation order
//   6. coroutines resumed whose wait is over (seconds, real seconds, next frame, condition)
//   7. LateUpdate
//   8. Tweens, then Animation stage systems
//   9. WaitForEndOfFrame coroutines, then AfterFrame stage systems (they see all of the
//      frame's work: the game's frame scheduler runs here)
//  10. deferred destroys, then a pending scene load; memory of destroyed objects is freed
//  11. Render stage systems
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/RunList.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/TreeChanges.h"

namespace engine {

struct EngineOptions {
    bool headless = true;                  // virtual clock, no devices
    std::filesystem::path dataDir;         // empty: the user's data folder
    std::filesystem::path resourceDir;     // empty: QUINDLE_RESOURCES or the build's resources/
    std::optional<uint32_t> seed;          // seeds the uniform generator only
    double frameStep = 1.0 / 60.0;         // virtual seconds per Step()
    float fixedDeltaTime = 0.02f;
    bool openPreferences = true;           // bind the preference store to dataDir/prefs.json
};

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    float timeScale = 1;
    uint64_t frameCount = 0;
    uint64_t fixedStepCount = 0;
    float fixedDeltaTime = 0.02f;
    double lastClock = 0;
    double fixedAccumulator = 0;
};

enum class FrameStage { Input, Tweens, Animation, AfterFrame, Render };

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine. Asking with none running is a programming error: the process ends
    // with a "[fatal]" line. Code that may run without an engine asks TryCurrent() and tests it.
    static Engine& Current();
    static Engine* TryCurrent();

    const EngineOptions& Options() const { return options_; }

    // Running frames.
    void RunFrame();
    // Virtual clock only: advances the clock by `seconds` and runs one frame.
    void Step(double seconds);
    void StepFrames(int frames);            // frames of Options().frameStep
    void StepSeconds(double seconds);       // frames of frameStep until `seconds` have passed
    VirtualClock* Virtual() { return virtual_.get(); }
    double RealtimeNow() const;
    // The clock's reading (as RealtimeNow) taken at the start of the last frame.
    double FrameRealtime() const { return time_.lastClock - clockStart_; }
    // A window's loop rested since the last frame (nothing was running): the next frame's delta
    // covers the whole rest, up to `plannedSeconds` past the last frame plus the usual cap, so
    // that game time, timers and countdowns go on as if frames had run all along.
    void NoteRest(double plannedSeconds);
    // The frame that ends a rest: everything runs as in any frame but the Input stage (input and
    // host replies wait for the next frame), so that what they start does not begin with the
    // whole rest as its first step.
    void CatchUp();
    // Adds what the engine's own parts ask of the next frame to FrameDemand: coroutines by their
    // waits, components still to start, components that need every frame, a held pointer. A
    // window's loop calls it after each frame; headless runs need none of it.
    void NoteFrameNeeds() const;
    bool InFrame() const { return inFrame_; }

    const TimeState& Times() const { return time_; }
    // The scale of scaled time (Time::SetTimeScale): negative and not-a-number scales stop
    // scaled time; an endless one is held at 100.
    void SetTimeScale(float scale);

    // Scenes.
    Scene& ActiveScene() { return *active_; }
    Scene& PersistentScene() { return *persistent_; }
    void RegisterScene(std::string name, std::function<void()> build);
    // Loads at the end of the frame (at once outside a frame): every root of the active scene
    // is destroyed, then the scene's build function runs.
    void LoadScene(std::string name);
    void DontDestroyOnLoad(GameObject* object);

    // Systems run at a frame stage, optionally bound to an owner's life. Returns an id.
    uint64_t AddStage(FrameStage stage, std::function<void()> run, const Object* owner = nullptr);
    void RemoveStage(uint64_t id);

    // Application events.
    void SetFocus(bool hasFocus);
    void SetPause(bool paused);
    bool HasFocus() const { return focused_; }
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // Raises OnApplicationQuit, saves the preference store and destroys every object.
    void Shutdown();

    // State that the layers above keep per engine (the hooks and providers they fill at
    // start-up, the values a game run keeps, the seams tests replace): one T per engine, made on
    // first use, destroyed with the engine after every object is gone, so that a new engine
    // starts with fresh state. Outside any engine (tools that run none), one detached T serves.
    // The first look-up of a T in an engine searches a table; later ones compare one number, so
    // per-frame code may read it. Main thread only.
    template <typename T>
    static T& Local() {
        Engine* engine = TryCurrent();
        if (!engine) {
            static T detached;
            return detached;
        }
        // Keyed by the engine's serial number, not its address: a new engine may be made where a
        // destroyed one was.
        static uint64_t cachedSerial = 0;
        static T* cached = nullptr;
        if (cachedSerial != engine->serial_) {
            std::shared_ptr<void>& slot = engine->locals_[&LocalKey<T>::tag];
            if (!slot) slot = std::make_shared<T>();
            cached = static_cast<T*>(slot.get());
            cachedSerial = engine->serial_;
        }
        return *cached;
    }

    // Live components.
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_)
            if (c && !c->IsDestroyed() && (includeInactive || c->gameObject()->ActiveInHierarchy()))
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (c && !c->IsDestroyed() && (includeInactive || c->gameObject()->ActiveInHierarchy()))
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    size_t LiveComponentCount() const;

    // What changed in the tree since per-frame work last looked.
    TreeChanges& Changes() { return changes_; }

    // Sends a message to the first active object with this name (catch-and-log boundary).
    // Returns false when no such object exists.
    bool SendMessageTo(std::string_view objectName, std::string_view method, const std::string& argument);

    // Coroutines (used by Component).
    CoroutineHandle StartCoroutine(Component* owner, std::string name, Coroutine coroutine,
                                   std::function<Coroutine()> factory = {});
    void StopCoroutine(CoroutineHandle handle);
    void StopCoroutines(const Component* owner, std::string_view name = {}, bool byName = false);
    bool IsCoroutineRunning(CoroutineHandle handle) const;
    size_t RunningCoroutineCount() const;

private:
    friend class GameObject;
    friend class Component;
    friend class Object;

    struct StageEntry;
    struct CoroutineEntry;
    enum class CoPhase { Start, Update, EndOfFrame, Fixed };

    void AdvanceTime();
    void RunStage(FrameStage stage);
    void RunFixedSteps();
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunCoroutines(CoPhase phase);
    void StepCoroutine(CoroutineEntry& entry, CoPhase phase);
    // Whether a coroutine's wait is over at this phase of the frame.
    static bool WaitIsOver(const detail::Wait& wait, CoPhase phase, const TimeState& time);
    bool WaitIsOverGuarded(CoroutineEntry& entry, const detail::Wait& wait, CoPhase phase);
    static std::string CoroutineFailureHead(const CoroutineEntry& entry);
    void FinishFrame();
    void ProcessDestroys();
    void SweepGraveyard();
    void PerformSceneLoad();
    void Broadcast(const std::function<void(Component&)>& call);

    void RegisterComponent(Component* component);
    // Puts the component on the stage lists it is due on now and takes it off the others: Start
    // while active, enabled and not started; FixedUpdate, Update and LateUpdate while active,
    // enabled and started, unless its type has no such step.
    void RefreshRunLists(Component& component);
    // Calls one per-frame step of every component on its list.
    template <typename Call>
    void RunStep(RunList& list, const char* what, uint8_t step, Call call);
    void QueueDestroy(Object* object);
    void DestroyNow(Object* object);
    void DestroyGameObject(GameObject* object);
    void DestroyComponent(Component* component);
    void Bury(std::unique_ptr<Object> object);

    EngineOptions options_;
    uint64_t serial_;  // 1 for the process's first engine, then counting up
    // One tag per type, whose address keys the type's state: clang's type_info of two types of
    // one name in different files' unnamed namespaces compare equal, so keyed by type_info their
    // states would share one slot.
    template <typename T>
    struct LocalKey {
        static constexpr char tag = 0;
    };
    // Declared first so that it goes last: objects destroyed with the engine may still read it.
    std::unordered_map<const void*, std::shared_ptr<void>> locals_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<VirtualClock> virtual_;
    double clockStart_ = 0;
    TimeState time_;
    double restCap_ = 0;  // the next frame's delta cap after a rest (0: no rest)

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::pair<std::string, std::function<void()>>> sceneBuilders_;
    std::optional<std::string> pendingScene_;

    std::vector<Component*> components_;  // creation order; null slots compacted at frame end
    uint64_t nextRunSeq_ = 1;             // creation order of registered components
    RunList startList_;                   // due to start
    RunList fixedUpdateList_;
    RunList updateList_;
    RunList lateUpdateList_;
    size_t everyFrameComponents_ = 0;     // on a step list and needing every frame
    TreeChanges changes_;
    std::vector<Object*> destroyQueue_;
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<std::unique_ptr<StageEntry>> stages_;
    std::vector<std::unique_ptr<CoroutineEntry>> coroutines_;
    uint64_t nextId_ = 1;

    bool inFrame_ = false;
    bool catchingUp_ = false;
    bool focused_ = true;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool shutDown_ = false;
};

}  // namespace engine
