/*
 * Queues host replies and runs them in the engine's Input stage. Main-thread posts become entries
 * with a due frame and a due time, and both must pass before Deliver runs them. Worker threads use
 * a separate queue behind a mutex, which Deliver empties first. Each run goes through RunGuarded,
 * which checks the owner, and NoteNeeds keeps frames or a wake-up coming while entries wait.
 */
#include "host/HostInbox.h"

#include "engine/Engine.h"
#include "engine/FrameDemand.h"
#include "engine/GameObject.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "host/HostPlatform.h"

namespace host {

HostInbox* HostInbox::Current() {
    if (HostInbox* live = current_.Get()) return live;
    auto& engine = engine::Engine::Current();
    engine::GameObject* object = engine::GameObject::Create("[HostInbox]");
    // Without this a scene load would take the inbox and its waiting entries away.
    engine.DontDestroyOnLoad(object);
    current_ = object->AddComponent<HostInbox>();
    return current_.Get();
}

void HostInbox::Awake() {
    engine::Engine::Current().AddStage(engine::FrameStage::Input, [this] { Deliver(); }, this);
}

void HostInbox::PostMessage(const std::string& objectName, const std::string& method, const std::string& text,
                            int afterFrames, double afterSeconds) {
    Entry entry;
    // The object is looked up at delivery, not when posting, so it may be created in between.
    entry.run = [objectName, method, text] {
        if (!engine::Engine::Current().SendMessageTo(objectName, method, text))
            engine::Log::Warning("Host reply dropped: no object named " + objectName);
    };
    Current()->Add(std::move(entry), afterFrames, afterSeconds);
}

void HostInbox::PostInbox(const std::string& text, int afterFrames, double afterSeconds) {
    PostMessage(kGameManagerObject, kInboxOperation, text, afterFrames, afterSeconds);
}

void HostInbox::SendNow(const std::string& text) {
    if (!engine::Engine::Current().SendMessageTo(kGameManagerObject, kInboxOperation, text))
        engine::Log::Warning(std::string("Host reply dropped: no object named ") + kGameManagerObject);
}

void HostInbox::PostTask(std::function<void()> task, std::shared_ptr<engine::LifeToken> owner, int afterFrames,
                         double afterSeconds) {
    if (!task) return;
    Entry entry;
    entry.run = std::move(task);
    // Remembers that an owner was given, since an entry without one must not be dropped for
    // lacking it.
    entry.owned = owner != nullptr;
    entry.owner = std::move(owner);
    Current()->Add(std::move(entry), afterFrames, afterSeconds);
}

std::mutex& HostInbox::CrossThreadMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<std::function<void()>>& HostInbox::CrossThreadQueue() {
    static std::vector<std::function<void()>> queue;
    return queue;
}

// Does not create the inbox, so Ensure must have run on the main thread first, or the task waits
// until something else creates it.
void HostInbox::PostFromAnyThread(std::function<void()> task) {
    if (!task) return;
    {
        std::lock_guard lock(CrossThreadMutex());
        CrossThreadQueue().push_back(std::move(task));
    }
    engine::FrameDemand::WakeFromAnyThread();
}

// Leaves out tasks still in the cross-thread queue.
size_t HostInbox::PendingCount() {
    const HostInbox* live = current_.Get();
    return live ? live->queue_.size() : 0;
}

void HostInbox::Add(Entry entry, int afterFrames, double afterSeconds) {
    const auto& engine = engine::Engine::Current();
    // An entry posted now is due at the next delivery at the earliest.
    entry.dueFrame = engine.Times().frameCount + static_cast<uint64_t>(afterFrames > 0 ? afterFrames : 0);
    entry.dueTime = engine.RealtimeNow() + (afterSeconds > 0 ? afterSeconds : 0);
    NoteNeeds(entry);
    queue_.push_back(std::move(entry));
}

// Tells a resting window when the entry is due: a count of frames needs frames, a time a wake-up.
void HostInbox::NoteNeeds(const Entry& entry) {
    if (engine::Engine::Current().Times().frameCount <= entry.dueFrame) engine::FrameDemand::KeepRunning();
    else engine::FrameDemand::WakeAt(entry.dueTime);
}

bool HostInbox::IsDue(const Entry& entry) const {
    const auto& engine = engine::Engine::Current();
    // Strictly greater: an entry posted in frame 10 with afterFrames 2 gets dueFrame 12 and is due
    // from frame 13, if its time has passed too.
    return engine.Times().frameCount > entry.dueFrame && engine.RealtimeNow() >= entry.dueTime;
}

void HostInbox::RunGuarded(const Entry& entry) {
    if (entry.owned && (!entry.owner || !entry.owner->object)) return;
    engine::FrameDemand::KeepRunning();  // what the reply changes is answered in the next frame
    engine::Guard("Host reply", this, entry.run);
}

void HostInbox::Deliver() {
    std::vector<std::function<void()>> fromThreads;
    {
        std::lock_guard lock(CrossThreadMutex());
        // Swapped out so that tasks run without the lock; one that posts from here would otherwise
        // lock the mutex twice.
        fromThreads.swap(CrossThreadQueue());
    }
    for (auto& task : fromThreads) {
        Entry entry;
        entry.run = std::move(task);
        RunGuarded(entry);
    }
    std::vector<Entry> due;
    std::vector<Entry> waiting;
    // Split before anything runs, because a reply that posts adds to queue_ and would break this
    // loop.
    for (auto& entry : queue_) (IsDue(entry) ? due : waiting).push_back(std::move(entry));
    queue_ = std::move(waiting);
    for (const auto& entry : due) RunGuarded(entry);
    for (const auto& entry : queue_) NoteNeeds(entry);
}

}  // namespace host
