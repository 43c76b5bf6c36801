/*
 * Runs the frame loop and owns what it walks: scenes, component step lists, stages, coroutines and
 * the destroy queue. RunFrame advances time, then runs the component steps, coroutines and stages
 * in a fixed order, and ends by applying queued destroys and a pending scene load. Destruction has
 * two phases: an object is first marked and detached, then kept in a graveyard until a sweep, so
 * raw pointers held by running loops stay usable. QueueDestroy and LoadScene therefore wait for
 * the end of a running frame, but act at once outside one.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/FrameDemand.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/TreeChanges.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/UiRoles.h"

namespace engine {
namespace {
Engine* current = nullptr;
// Counts up and is not reset, so serial_ tells engines made one after another apart.
uint64_t enginesMade = 0;

}  // namespace

// The owner token means something only when bound is set. A removed entry stays in the list until
// a RunStage pass has finished walking it.
struct Engine::StageEntry {
    uint64_t id;
    FrameStage stage;
    std::function<void()> run;
    std::shared_ptr<LifeToken> owner;
    bool bound;
    bool removed = false;
};

// Owns a whole coroutine chain through its root frame. While running is set, StepCoroutine is on
// the call stack for this entry, so a stop request may only set stopped; the frames are destroyed
// when that step ends.
struct Engine::CoroutineEntry {
    uint64_t id;
    Component* owner;
    std::shared_ptr<LifeToken> ownerLife;
    std::string name;
    std::unique_ptr<std::function<Coroutine()>> factory;  // keeps a lambda's captures alive
    Coroutine::Handle root;
    bool running = false;
    bool stopped = false;

    // The token is tested first, so that the raw owner pointer is not followed once the token has
    // lost its object.
    bool OwnerAlive() const { return ownerLife->object && !owner->IsDestroyed(); }
    void DestroyFrames() {
        if (!root) return;
        // Destroy nested children first, innermost last created.
        std::vector<Coroutine::Handle> chain;
        // The handles are collected before anything is destroyed, because each child's handle is
        // stored in its parent's promise.
        for (auto h = root; h; h = h.promise().child) chain.push_back(h);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
        root = {};
    }
    // The destructor body runs before the members go, so the frames are destroyed while the
    // factory and its captures still exist.
    ~CoroutineEntry() { DestroyFrames(); }
};

Engine::Engine(EngineOptions options) : options_(std::move(options)), serial_(++enginesMade) {
    if (current) Log::Error("A second engine was created while one is running");
    current = this;
    FrameDemand::Reset();
    // Exactly one of virtual_ and clock_ is set, which is why each time reading tests virtual_
    // first.
    if (options_.headless) {
        virtual_ = std::make_unique<VirtualClock>();
    } else {
        clock_ = std::make_unique<SystemClock>();
    }
    time_.fixedDeltaTime = options_.fixedDeltaTime;
    // This reading is the zero point of RealtimeNow, and lastClock starts from it so that the
    // first frame measures only the time since construction.
    clockStart_ = virtual_ ? virtual_->Now() : clock_->Now();
    time_.lastClock = clockStart_;
    active_ = std::make_unique<Scene>("Untitled");
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    if (options_.seed) Random::InitState(*options_.seed);
    Application::Configure(options_.dataDir, options_.headless);
    Resources::SetRoot(options_.resourceDir);
    if (options_.openPreferences && !Application::PersistentDataPath().empty())
        PlayerPrefs::Open(Application::PersistentDataPath() / "prefs.json");
}

Engine::~Engine() {
    // Goes first, while current and the lists below are still in place, because quit and destroy
    // callbacks may call back into the engine.
    Shutdown();
    coroutines_.clear();
    graveyard_.clear();
    stages_.clear();
    // Another engine may have become current since, and its pointer must survive this destructor.
    if (current == this) current = nullptr;
}

Engine& Engine::Current() {
    if (!current) [[unlikely]]
        Log::Fatal("Engine::Current() with no engine running (make one first, or ask TryCurrent() where none may run)");
    return *current;
}
Engine* Engine::TryCurrent() { return current; }

void Engine::SetTimeScale(float scale) {
    // The negated test also catches NaN, for which every ordering comparison is false, so the
    // stored scale lies between 0 and 100.
    if (!(scale > 0)) scale = 0;
    if (scale > 100) scale = 100;
    time_.timeScale = scale;
}

double Engine::RealtimeNow() const {
    // Read straight from the clock, so unlike time_.unscaledTime it is not limited by the frame
    // cap and does not wait for the next frame to move.
    return (virtual_ ? virtual_->Now() : clock_->Now()) - clockStart_;
}

// ---- frame loop ----

void Engine::Step(double seconds) {
    // With the system clock the argument has no effect: the frame measures the time that really
    // passed.
    if (virtual_) virtual_->Advance(seconds);
    RunFrame();
}

void Engine::StepFrames(int frames) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Step(options_.frameStep);
}

void Engine::StepSeconds(double seconds) {
    // The small tolerance keeps rounding from adding a nearly empty last frame. On the virtual
    // clock with a frameStep of 0.25, 0.6 seconds become steps of 0.25, 0.25 and about 0.1.
    const double end = RealtimeNow() + seconds - 1e-9;
    while (RealtimeNow() < end && !quitRequested_) Step(std::min(options_.frameStep, end - RealtimeNow() + 1e-9));
}

void Engine::RunFrame() {
    if (shutDown_) return;
    // From here until FinishFrame is done, destroys and scene loads asked for by callbacks are
    // only recorded.
    inFrame_ = true;
    AdvanceTime();
    if (!catchingUp_) RunStage(FrameStage::Input);
    RunStarts();
    RunFixedSteps();
    // A second pass, so that components added or activated during the fixed steps are started
    // before this frame's updates.
    RunStarts();
    RunUpdates();
    RunCoroutines(CoPhase::Update);
    RunLateUpdates();
    RunStage(FrameStage::Tweens);
    RunStage(FrameStage::Animation);
    RunCoroutines(CoPhase::EndOfFrame);
    RunStage(FrameStage::AfterFrame);
    FinishFrame();
    inFrame_ = false;
    // Drawing comes after FinishFrame, so it sees the tree without the destroyed objects and with
    // a newly loaded scene. As inFrame_ is off again, a destroy queued from here is carried out at
    // once.
    RunStage(FrameStage::Render);
    Input::EndFrame();
}

void Engine::NoteRest(double plannedSeconds) {
    // Lets the next AdvanceTime accept a long planned rest as elapsed time. After a planned rest
    // of 2 seconds the cap is 2 plus MaximumDeltaTime.
    restCap_ = plannedSeconds + Time::MaximumDeltaTime;
}

void Engine::CatchUp() {
    // The flag makes RunFrame leave out the Input stage; everything else in the frame runs as
    // usual.
    catchingUp_ = true;
    RunFrame();
    catchingUp_ = false;
}

void Engine::AdvanceTime() {
    const double now = virtual_ ? virtual_->Now() : clock_->Now();
    // A clock that went backwards gives a delta of zero, so game time never runs in reverse.
    const double raw = std::max(0.0, now - time_.lastClock);
    time_.lastClock = now;
    const double cap = std::max<double>(restCap_, Time::MaximumDeltaTime);
    // The raised cap serves one frame only; without the reset, a later stall would also pass as a
    // planned rest.
    restCap_ = 0;
    const float dt = static_cast<float>(std::min<double>(raw, cap));
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    // The cap was applied before the time scale. With a cap of 0.25, a raw gap of 0.4 and a scale
    // of 2, unscaledDeltaTime is 0.25 and deltaTime is 0.5.
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.fixedAccumulator += time_.deltaTime;
    ++time_.frameCount;
}

void Engine::RunStage(FrameStage stage) {
    // The count is fixed up front, so a stage added by a callback is not reached in this pass.
    // Entries live on the heap, so the reference below survives growth of the list.
    const size_t count = stages_.size();
    for (size_t i = 0; i < count; ++i) {
        StageEntry& entry = *stages_[i];
        if (entry.removed || entry.stage != stage) continue;
        // A bound stage ends with its owner: its callback may use that object, so it must not run
        // once the token is empty.
        if (entry.bound && !entry.owner->object) {
            entry.removed = true;
            continue;
        }
        Guard("Frame stage", nullptr, entry.run);
    }
    std::erase_if(stages_, [](const auto& s) { return s->removed; });
}

void Engine::RunFixedSteps() {
    const double step = time_.fixedDeltaTime;
    int steps = 0;
    // With a step of 0.02 and 0.05 accumulated, two steps run and 0.01 is carried into the next
    // frame. The tolerance lets a sum that rounding left just short of a step still count.
    while (time_.fixedAccumulator + 1e-9 >= step && steps < 8) {
        time_.fixedAccumulator -= step;
        // Raised before the callbacks, so a WaitForFixedUpdate begun in FixedUpdate records this
        // step and cannot end in the coroutine pass right after it.
        ++time_.fixedStepCount;
        ++steps;
        RunStep(fixedUpdateList_, "FixedUpdate", Component::kRunFixedUpdate, [](Component& c) { c.FixedUpdate(); });
        RunCoroutines(CoPhase::Fixed);
    }
    // At the limit of eight steps the remaining time is dropped, so a slow frame does not leave a
    // backlog for the following ones.
    if (steps == 8) time_.fixedAccumulator = 0;
}

void Engine::RunStarts() {
    // In creation order. Components added by a Start are started in further rounds of the same
    // pass; one that becomes due after its turn (another's Start activated it) waits for the
    // next pass.
    uint64_t from = 0;
    // The limit keeps Starts that go on adding components from holding up the frame; those left
    // over stay on startList_ for the next pass.
    for (int round = 0; round < 16 && startList_.Size() > 0; ++round) {
        // Sequence numbers rise with registration, so from here on a round covers just the
        // components registered during the previous one.
        const uint64_t to = nextRunSeq_;
        if (from >= to) break;
        startList_.ForEach(from, to, [this](Component* c) {
            // Set before the call, so that the refresh moves the component from the start list to
            // its step lists and a Start that fails is not tried again.
            c->started_ = true;
            RefreshRunLists(*c);
            Guard("Start", c, [&] { c->Start(); });
        });
        from = to;
    }
}

// Shared by the three per-frame component steps. Once a call has shown that a component lacks the
// step, it leaves that list, and later frames no longer spend a call on it.
template <typename Call>
void Engine::RunStep(RunList& list, const char* what, uint8_t step, Call call) {
    list.ForEach([&](Component* c) {
        Guard(what, c, [&] { call(*c); });
        // The base version ran: the type has no such step.
        if ((c->lacksSteps_ & step) && (c->runLists_ & step)) RefreshRunLists(*c);
    });
}

void Engine::RunUpdates() {
    RunStep(updateList_, "Update", Component::kRunUpdate, [](Component& c) { c.Update(); });
}

void Engine::RunLateUpdates() {
    RunStep(lateUpdateList_, "LateUpdate", Component::kRunLateUpdate, [](Component& c) { c.LateUpdate(); });
}

void Engine::FinishFrame() {
    // The order matters: destroys queued by callbacks come first, the scene load then destroys
    // more, and the sweep goes last so that it frees the objects of both.
    ProcessDestroys();
    if (pendingScene_) PerformSceneLoad();
    SweepGraveyard();
}

// ---- what the next frame needs ----

namespace {
// The wait of the innermost frame of a coroutine chain.
const detail::Wait& InnermostWait(Coroutine::Handle root) {
    // While a child runs, the outer frames rest on WaitNone, so only the innermost wait tells when
    // the coroutine can go on.
    Coroutine::Handle h = root;
    while (h.promise().child) h = h.promise().child;
    return h.promise().wait;
}
}  // namespace

void Engine::NoteFrameNeeds() const {
    // A held pointer may be a press that something times (hold, drag); it costs frames only while held.
    if (Input::PointerHeld()) FrameDemand::KeepRunning();
    // Timed waits ask only for a wake-up at their deadline, while the other kinds ask for
    // continuous frames.
    for (const auto& entry : coroutines_) {
        if (entry->stopped || !entry->root) continue;
        std::visit(
            [&](const auto& w) {
                using W = std::decay_t<decltype(w)>;
                // A wait until 12.5 at time 12.0 asks for a wake-up after 0.5 scaled seconds.
                if constexpr (std::is_same_v<W, detail::WaitScaled>) FrameDemand::WakeAfter(w.until - time_.time);
                else if constexpr (std::is_same_v<W, detail::WaitRealtime>)
                    FrameDemand::WakeAfterRealtime(w.until - time_.unscaledTime);
                else FrameDemand::KeepRunning();  // a frame, a fixed step or a condition: every frame
            },
            InnermostWait(entry->root));
    }
    // A component due to start, or one on a step list that needs every frame (both kept by
    // RefreshRunLists).
    if (startList_.Size() > 0 || everyFrameComponents_ > 0) FrameDemand::KeepRunning();
}

// ---- stages ----

uint64_t Engine::AddStage(FrameStage stage, std::function<void()> run, const Object* owner) {
    auto entry = std::make_unique<StageEntry>();
    entry->id = nextId_++;
    entry->stage = stage;
    entry->run = std::move(run);
    entry->bound = owner != nullptr;
    if (owner) entry->owner = owner->Life();
    const uint64_t id = entry->id;
    // Stages of the same kind run in the order they were added, since RunStage walks this list
    // from the front.
    stages_.push_back(std::move(entry));
    return id;
}

// Only marks the entry, so a callback may remove its own or another stage while RunStage is
// walking the list.
void Engine::RemoveStage(uint64_t id) {
    for (auto& s : stages_)
        if (s->id == id) s->removed = true;
}

// ---- scenes ----

void Engine::RegisterScene(std::string name, std::function<void()> build) {
    // Registering a name again replaces its builder, and the builder does not run until the scene
    // is loaded.
    for (auto& [n, b] : sceneBuilders_) {
        if (n == name) {
            b = std::move(build);
            return;
        }
    }
    sceneBuilders_.emplace_back(std::move(name), std::move(build));
}

void Engine::LoadScene(std::string name) {
    // A second request in the same frame replaces the first, so at most one load is carried out
    // when the frame finishes.
    pendingScene_ = std::move(name);
    if (!inFrame_) {
        PerformSceneLoad();
        SweepGraveyard();
    }
}

void Engine::PerformSceneLoad() {
    // The request is taken out before any callback can run, so a LoadScene made during the
    // teardown or by the builder counts as a new request and is not wiped.
    const std::string name = std::move(*pendingScene_);
    pendingScene_.reset();
    // Only the active scene is emptied; roots moved to persistent_ by DontDestroyOnLoad are left
    // alone.
    for (GameObject* root : active_->Roots()) DestroyNow(root);
    ProcessDestroys();
    auto it = std::find_if(sceneBuilders_.begin(), sceneBuilders_.end(), [&](auto& p) { return p.first == name; });
    active_->name_ = name;
    if (it == sceneBuilders_.end()) {
        Log::Error("LoadScene: no scene named " + name);
        return;
    }
    it->second();
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    // Parents own their children, so keeping any object means keeping the whole tree it hangs in.
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == persistent_.get()) return;
    // Detaching hands over the owning pointer, which must end up in the persistent scene's roots
    // or the tree would be freed here.
    auto self = root->DetachFromParent();
    if (!self) return;
    root->SetSceneRecursive(persistent_.get());
    persistent_->roots_.push_back(std::move(self));
    TreeChanges::NoteStructureChanged();
}

// ---- application events ----

void Engine::Broadcast(const std::function<void(Component&)>& call) {
    // Walked by index with a fixed count, because a handler may add components and make the vector
    // reallocate; those added now do not get this event.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->awoken_ && c->IsActiveAndEnabled()) Guard("Application event", c, [&] { call(*c); });
    }
}

void Engine::SetFocus(bool hasFocus) {
    // Repeated values stop here, so components hear only real changes; SetPause does the same.
    if (focused_ == hasFocus) return;
    focused_ = hasFocus;
    Broadcast([hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void Engine::SetPause(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::Shutdown() {
    if (shutDown_) return;
    // Quit handlers run while the objects still exist, and the preferences are saved after them so
    // that whatever they stored is included.
    Broadcast([](Component& c) { c.OnApplicationQuit(); });
    PlayerPrefs::Save();
    // From now on RunFrame does nothing, and a second Shutdown, such as the destructor's, returns
    // at once.
    shutDown_ = true;
    for (Scene* scene : {active_.get(), persistent_.get()})
        for (GameObject* root : scene->Roots()) DestroyNow(root);
    ProcessDestroys();
    SweepGraveyard();
}

// ---- messages ----

bool Engine::SendMessageTo(std::string_view objectName, std::string_view method, const std::string& argument) {
    GameObject* target = GameObject::FindInScenes(objectName);
    if (!target) {
        Log::Warning("SendMessage " + std::string(method) + ": no active object named " + std::string(objectName));
        return false;
    }
    target->SendMessage(method, argument);
    // True means that the object was found, not that anything on it handled the message.
    return true;
}

// ---- components and destruction ----

void Engine::RegisterComponent(Component* component) {
    if (dynamic_cast<RectTransform*>(component)) return;  // transforms have no per-frame work
    components_.push_back(component);
    // Gives the creation order that the run lists go by. RefreshRunLists takes 0 as not
    // registered, which keeps transforms off every list.
    component->runSeq_ = nextRunSeq_++;
    RefreshRunLists(*component);
}

// Works out which lists the component belongs on and applies only the difference from runLists_,
// so repeated calls are harmless. It has to follow any change to the fields read here, or the
// component would be stepped wrongly. Example: when a component without FixedUpdate and with
// everyFrame_ unset gets started, three bits change: it leaves the start list and joins the Update
// and LateUpdate lists.
void Engine::RefreshRunLists(Component& c) {
    if (c.runSeq_ == 0) return;
    const bool live = c.enabled_ && c.owner_ && c.owner_->activeInHierarchy_ && !c.destroying_;
    uint8_t due = 0;
    if (live && !c.started_) due = Component::kRunStart;
    if (live && c.started_) due = Component::kRunSteps & ~c.lacksSteps_;
    if ((due & Component::kRunSteps) && c.everyFrame_) due |= Component::kRunKeepsFrames;
    const uint8_t changed = due ^ c.runLists_;
    if (!changed) return;
    c.runLists_ = due;
    // The counter moves only when the bit flips, so a component counts once however many steps it
    // has; NoteFrameNeeds relies on this.
    if (changed & Component::kRunKeepsFrames) {
        if (due & Component::kRunKeepsFrames) ++everyFrameComponents_;
        else --everyFrameComponents_;
    }
    const std::pair<uint8_t, RunList*> lists[] = {{Component::kRunStart, &startList_},
                                                  {Component::kRunFixedUpdate, &fixedUpdateList_},
                                                  {Component::kRunUpdate, &updateList_},
                                                  {Component::kRunLateUpdate, &lateUpdateList_}};
    for (const auto& [bit, list] : lists) {
        if (!(changed & bit)) continue;
        if (due & bit) list->Add(&c, c.runSeq_);
        else list->Remove(c.runSeq_);
    }
}

size_t Engine::LiveComponentCount() const {
    // Destroyed components keep their slots until the sweep, so they have to be left out of the
    // count.
    return static_cast<size_t>(std::count_if(components_.begin(), components_.end(),
                                             [](Component* c) { return c && !c->IsDestroyed(); }));
}

void Engine::QueueDestroy(Object* object) {
    object->destroyQueued_ = true;
    destroyQueue_.push_back(object);
    // Outside a frame no FinishFrame is about to follow, so the destroy is done now; the memory
    // still waits for the next sweep.
    if (!inFrame_) ProcessDestroys();
}

void Engine::ProcessDestroys() {
    // Destroying may queue more; objects are kept alive (graveyard) until the sweep.
    while (!destroyQueue_.empty()) {
        std::vector<Object*> batch;
        // Swapping the queue out lets callbacks queue further objects without disturbing the loop
        // below; the outer loop picks them up.
        batch.swap(destroyQueue_);
        for (Object* o : batch) DestroyNow(o);
    }
}

void Engine::DestroyNow(Object* object) {
    // An object queued twice, or destroyed along with its parent, is skipped here; the graveyard
    // keeps it readable until then.
    if (!object || object->destroying_) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) DestroyGameObject(go);
    else if (auto* c = dynamic_cast<Component*>(object)) DestroyComponent(c);
}

void Engine::DestroyGameObject(GameObject* object) {
    // 1. OnDisable for the whole subtree (parents first) while it still looks alive.
    if (object->activeInHierarchy_) {
        object->activeSelf_ = false;
        object->RefreshActivation();
    }
    // 2. Mark the subtree, run OnDestroy and drop coroutines, parents first.
    std::vector<GameObject*> subtree;
    std::vector<GameObject*> todo{object};
    // Children are pushed in reverse so that they are popped first to last. For a root with
    // children A and B, where A has a child C, the order is root, A, C, B.
    while (!todo.empty()) {
        GameObject* g = todo.back();
        todo.pop_back();
        // Already being destroyed by a call further up the stack, which will finish the job
        // itself.
        if (g->destroying_) continue;
        g->destroying_ = true;
        subtree.push_back(g);
        for (auto it = g->children_.rbegin(); it != g->children_.rend(); ++it) todo.push_back(it->get());
    }
    for (GameObject* g : subtree) {
        // Walked by index with the size read each time, so a callback that makes the list grow
        // does not invalidate the loop.
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->destroying_) continue;
            // Marked and taken off the run lists before OnDestroy, so no further step can reach
            // the component.
            c->destroying_ = true;
            RefreshRunLists(*c);
            StopCoroutines(c);
            if (c->awoken_) Guard("OnDestroy", c, [&] { c->OnDestroy(); });
        }
    }
    // Waits until every OnDestroy in the subtree has run. Stopping coroutines again catches any
    // started during those callbacks.
    for (GameObject* g : subtree) {
        for (auto& c : g->components_) {
            StopCoroutines(c.get());
            c->MarkGone();
        }
        g->RefreshUiRoles();
        g->MarkGone();
    }
    // 3. Out of the tree; memory is freed at the end of the frame.
    if (auto self = (object->parent_ || object->scene_) ? object->DetachFromParent() : nullptr) Bury(std::move(self));
}

void Engine::DestroyComponent(Component* component) {
    if (dynamic_cast<RectTransform*>(component)) {
        Log::Warning("A RectTransform cannot be destroyed on its own");
        return;
    }
    GameObject* owner = component->owner_;
    // While the owner itself is being destroyed, its destruction takes care of the component
    // (erasing it here would shift the owner's list under the loop that walks it).
    if (owner->IsDestroyed()) return;
    if (owner->ActiveInHierarchy()) FrameDemand::MarkDirty();  // it may have drawn
    component->destroying_ = true;
    RefreshRunLists(*component);
    if (UiRoles::Of(*component)) {
        owner->RefreshUiRoles();
        TreeChanges::NoteStructureChanged();
    }
    StopCoroutines(component);
    if (component->enabledCalled_) {
        // Cleared before the call, so that a nested path testing the flag does not run OnDisable
        // again.
        component->enabledCalled_ = false;
        Guard("OnDisable", component, [&] { component->OnDisable(); });
    }
    if (component->awoken_) Guard("OnDestroy", component, [&] { component->OnDestroy(); });
    StopCoroutines(component);
    component->MarkGone();
    // The list is searched only now because the callbacks above may have changed it, which would
    // have spoiled an earlier position.
    auto& list = owner->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == component) {
            auto self = std::move(*it);
            list.erase(it);
            Bury(std::move(self));
            break;
        }
    }
}

// Takes ownership without freeing, so that callers and loops still holding a raw pointer can go on
// reading the object until the sweep.
void Engine::Bury(std::unique_ptr<Object> object) {
    graveyard_.push_back(std::move(object));
}

void Engine::SweepGraveyard() {
    if (graveyard_.empty()) return;
    // Drop the frame-loop slots of every component about to be freed.
    for (Component*& c : components_)
        if (c && c->destroying_) c = nullptr;
    std::erase(components_, nullptr);
    // An entry whose step is still on the call stack must stay, since StepCoroutine uses it after
    // the resumed code returns.
    std::erase_if(coroutines_, [](const auto& e) { return e->stopped && !e->running; });
    // Last, because components_ held raw pointers to the components freed here.
    graveyard_.clear();
}

// ---- coroutines ----

CoroutineHandle Engine::StartCoroutine(Component* owner, std::string name, Coroutine coroutine,
                                       std::function<Coroutine()> factory) {
    // The empty handle returned here has id 0 and tests false, so callers can tell that nothing
    // was started.
    if (!owner || owner->IsDestroyed() || !owner->gameObject()->ActiveInHierarchy()) {
        Log::Warning("StartCoroutine: the owner is inactive or destroyed; the coroutine does not run");
        return {};
    }
    auto entry = std::make_unique<CoroutineEntry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->ownerLife = owner->Life();
    entry->name = std::move(name);
    if (factory) {
        // The callable is moved to its final place before it is called: a lambda's coroutine frame
        // refers back to the callable for its captures, so it must not move afterwards.
        entry->factory = std::make_unique<std::function<Coroutine()>>(std::move(factory));
        coroutine = (*entry->factory)();
    }
    entry->root = coroutine.Release();
    if (!entry->root) return {};
    CoroutineEntry& ref = *entry;
    const CoroutineHandle handle{entry->id};
    // Listed before the first step, so the coroutine can already be stopped from within its own
    // body.
    coroutines_.push_back(std::move(entry));
    StepCoroutine(ref, CoPhase::Start);
    return handle;
}

void Engine::StopCoroutine(CoroutineHandle handle) {
    for (auto& e : coroutines_) {
        if (e->id != handle.id || e->stopped) continue;
        e->stopped = true;
        // A running coroutine cannot have its frames destroyed under it; StepCoroutine does so
        // once the resumed code returns.
        if (!e->running) e->DestroyFrames();
    }
}

void Engine::StopCoroutines(const Component* owner, std::string_view name, bool byName) {
    for (auto& e : coroutines_) {
        if (e->owner != owner || e->stopped) continue;
        // The name counts only with byName set; otherwise all coroutines of the owner are stopped.
        if (byName && e->name != name) continue;
        e->stopped = true;
        if (!e->running) e->DestroyFrames();
    }
}

bool Engine::IsCoroutineRunning(CoroutineHandle handle) const {
    for (const auto& e : coroutines_)
        if (e->id == handle.id) return !e->stopped;
    return false;
}

size_t Engine::RunningCoroutineCount() const {
    return static_cast<size_t>(std::count_if(coroutines_.begin(), coroutines_.end(),
                                             [](const auto& e) { return !e->stopped; }));
}

// Ties each kind of wait to one phase: timed, frame and predicate waits can end only in Update,
// the other two in EndOfFrame or Fixed. WaitNone is over in any phase, and an empty predicate
// counts as true.
bool Engine::WaitIsOver(const detail::Wait& wait, CoPhase phase, const TimeState& t) {
    // Absorbs rounding in summed frame times: a wait until 2.5 is over at 2.4999995 and does not
    // cost another frame.
    constexpr double eps = 1e-6;
    const bool update = phase == CoPhase::Update;
    return std::visit(
        [&](const auto& w) -> bool {
            using W = std::decay_t<decltype(w)>;
            if constexpr (std::is_same_v<W, detail::WaitNone>) return true;
            else if constexpr (std::is_same_v<W, detail::WaitScaled>) return update && t.time + eps >= w.until;
            else if constexpr (std::is_same_v<W, detail::WaitRealtime>) return update && t.unscaledTime + eps >= w.until;
            else if constexpr (std::is_same_v<W, detail::WaitFrame>) return update && t.frameCount > w.afterFrame;
            else if constexpr (std::is_same_v<W, detail::WaitEnd>) return phase == CoPhase::EndOfFrame;
            else if constexpr (std::is_same_v<W, detail::WaitFixed>) return phase == CoPhase::Fixed && t.fixedStepCount > w.afterFixedStep;
            else return update && (!w.predicate || w.predicate());
        },
        wait);
}

std::string Engine::CoroutineFailureHead(const CoroutineEntry& entry) {
    // The path is built only for a living owner, as a coroutine may destroy its own owner and then
    // fail.
    const std::string where = entry.OwnerAlive() ? PathOf(entry.owner) : std::string("a destroyed object");
    return "Coroutine " + entry.name + " failed on " + where;
}

bool Engine::WaitIsOverGuarded(CoroutineEntry& entry, const detail::Wait& wait, CoPhase phase) {
    bool over = false;
    // A WaitUntil predicate is the game's own code and may throw, so it is evaluated under a
    // guard.
    const bool ran = GuardWith([&] { over = WaitIsOver(wait, phase, time_); },
                               [&] { return CoroutineFailureHead(entry); });
    // A condition that throws ends its coroutine.
    if (!ran) entry.stopped = true;
    return ran && over;
}

// Advances one coroutine until it meets a new wait, ends or is stopped. Example: an outer
// coroutine awaits an inner one that never waits. Round one resumes the outer up to its co_await,
// round two runs the inner to its end, and round three resumes the outer, all within one step.
void Engine::StepCoroutine(CoroutineEntry& entry, CoPhase phase) {
    entry.running = true;
    // Resume the innermost frame while its wait is over; a wait set during this step is not
    // looked at again until the next step (so every wait lasts at least until then).
    bool first = true;
    // Tested every round, because the resumed code may have stopped this coroutine or destroyed
    // its owner.
    while (!entry.stopped && entry.root && entry.OwnerAlive()) {
        Coroutine::Handle parent{};
        Coroutine::Handle h = entry.root;
        while (h.promise().child) {
            parent = h;
            h = h.promise().child;
        }
        auto& promise = h.promise();
        const bool isNone = std::holds_alternative<detail::WaitNone>(promise.wait);
        // WaitNone passes freely: it marks a fresh coroutine or a parent whose child has just
        // ended. A real wait is tested only in the first round.
        if (!isNone && (!first || !WaitIsOverGuarded(entry, promise.wait, phase))) break;
        first = false;
        // Cleared before resuming, so that whatever the promise holds afterwards was set by this
        // run.
        promise.wait = detail::WaitNone{};
        FrameDemand::KeepRunning();  // what the coroutine does is answered in the next frame
        h.resume();
        if (!h.done()) {
            // Suspended on a wait, or on a nested coroutine (WaitNone + child): continue only
            // into a freshly started child.
            if (!h.promise().child) break;
            continue;
        }
        // Read while the frame still exists, since the promise that holds the error goes with it.
        if (auto error = promise.error) {
            // A failure anywhere in the chain ends the whole coroutine, as it would a plain
            // function call stack.
            LogFailure(CoroutineFailureHead(entry), error);
            entry.stopped = true;
            break;
        }
        h.destroy();
        if (!parent) {
            entry.root = {};
            entry.stopped = true;
            break;
        }
        // The child was just destroyed, so its handle must go before the next round walks the
        // chain; WaitNone then lets the parent resume at once.
        parent.promise().child = {};
        parent.promise().wait = detail::WaitNone{};
    }
    entry.running = false;
    if (!entry.OwnerAlive()) entry.stopped = true;
    // Nothing of the chain is on the call stack any more, so a stop requested during the step can
    // now free the frames.
    if (entry.stopped) entry.DestroyFrames();
}

void Engine::RunCoroutines(CoPhase phase) {
    // Coroutines started during this pass are left out; StartCoroutine has already given them
    // their first step.
    const size_t count = coroutines_.size();
    for (size_t i = 0; i < count; ++i) {
        CoroutineEntry& e = *coroutines_[i];
        if (e.stopped || e.running || !e.root) continue;
        if (!e.OwnerAlive()) {
            e.stopped = true;
            e.DestroyFrames();
            continue;
        }
        StepCoroutine(e, phase);
    }
    // Entries are erased after the loop, so its indices stay valid, and one still running is kept
    // for its own step to finish.
    if (phase == CoPhase::EndOfFrame)
        std::erase_if(coroutines_, [](const auto& e) { return e->stopped && !e->running; });
}

}  // namespace engine
