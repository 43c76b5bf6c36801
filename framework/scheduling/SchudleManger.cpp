/*
 * Keeps all pending calls in one list and walks it once per pass. The scheduling methods append an
 * item and announce when it needs a frame; the cancelling methods only set flags on items. RunPass
 * services each item, then erases the dropped ones, then advances the clocks of the rest, so an
 * item is judged on the time gathered up to the previous pass. Two key sets block duplicate keyed
 * calls, and a key is freed only when its item is dropped. MustExecuteSchudle bypasses the list
 * and runs as a coroutine.
 */
#include "framework/scheduling/SchudleManger.h"

#include <algorithm>

#include "engine/Coroutine.h"
#include "engine/Engine.h"
#include "engine/FrameDemand.h"
#include "engine/Guard.h"
#include "engine/Time.h"
#include "framework/scheduling/FunHelper.h"
#include "framework/managers/Util.h"

namespace framework {
namespace {
// An action bound to an engine object that has been destroyed since it was scheduled.
template <typename D>
bool OwnerGone(const D& action) {
    return !action.IsEmpty() && !action.IsAlive();
}

// Tells a resting window when an item next needs a frame: a timed item once `elapsed` (its
// passed time, or a loop's time since its last call) reaches its delay (the pass after that
// runs it), a frame item at every frame.
void NoteNeeds(const SchudleManger::SchudelItem& item, float elapsed) {
    // Stopped and cancelled items ask for no frame; a cancelled one leaves the list whenever the
    // next pass comes.
    if (item.destroyed || item.isStop) return;
    if (item.itemType == SchudleManger::ItemType::Frame) engine::FrameDemand::KeepRunning();
    else engine::FrameDemand::WakeAfter(item.delayTime - elapsed);
}
// A loop is measured from its last call and the others from their scheduling: a delay of 2 with
// 0.5 passed asks for a wake in 1.5 seconds.
void NoteNeeds(const SchudleManger::SchudelItem& item) {
    const bool loop = item.itemType == SchudleManger::ItemType::Loop;
    NoteNeeds(item, loop ? static_cast<const SchudleManger::LoopItem&>(item).perTimeFlag : item.passTime);
}
}  // namespace

// The handler can be replaced; with an empty one, failures are swallowed.
SchudleManger::SchudleManger() : ExceptionHandler(&SchudleManger::DefaultExceptionHandler) {}

void SchudleManger::DefaultExceptionHandler(const std::exception_ptr& failure) {
    if (failure) Util::LogWarning(engine::FailureReason(failure));
}

void SchudleManger::Schudle(Action action, float time, const engine::Object* refenceObj) {
    AddSample(std::move(action), time, refenceObj, -1);
}

// The owner is bound into the delegate itself, so no separate reference object is passed on.
void SchudleManger::Schudle(const engine::Object* owner, std::function<void()> action, float time) {
    if (!action) return;
    AddSample(Action::Lambda(std::move(action), owner), time, nullptr, -1);
}

void SchudleManger::CallOnce(int key, Action action, float time, const engine::Object* refenceObj) {
    // The empty test must come before the key is taken: AddSample would add no item, and nothing
    // would ever release the key.
    if (action.IsEmpty() || sampleCallOnceKeys.contains(key)) return;
    sampleCallOnceKeys.insert(key);
    AddSample(std::move(action), time, refenceObj, key);
}

void SchudleManger::AddSample(Action action, float time, const engine::Object* refenceObj, int key) {
    if (action.IsEmpty()) return;
    auto item = std::make_shared<SampleItem>();
    item->itemType = ItemType::Sample;
    item->action = std::move(action);
    item->delayTime = time;
    item->key = key;
    // A key of -1 means the item has none, and Drop then leaves the key sets alone.
    item->isKeyItem = key != -1;
    if (refenceObj) {
        // Keeps the life token rather than the pointer, so ReferenceGone can still ask after the
        // object has been destroyed.
        item->attacheObj = refenceObj->Life();
        item->haveAttachObj = true;
    }
    // Must come before the push, which moves the item away and leaves this pointer null.
    NoteNeeds(*item, item->passTime);
    allSchudelItems.push_back(std::move(item));
}

// Marks every matching one-shot item, keyed ones included. Nothing is erased here, because an
// action may call this while RunPass is walking the list by index.
void SchudleManger::UnSchudle(const Action& action) {
    if (action.IsEmpty()) return;
    for (auto& item : allSchudelItems)
        if (item->itemType == ItemType::Sample && static_cast<SampleItem&>(*item).action == action) item->destroyed = true;
}

// Cancels the one-shot timed items only; loops and frame items stay.
void SchudleManger::ClearnAll() {
    for (auto& item : allSchudelItems)
        if (item->itemType == ItemType::Sample) item->destroyed = true;
}

void SchudleManger::LoopSchudle(LoopAction action, float perTime, bool immediately, Action finshCallback) {
    if (action.IsEmpty()) return;
    auto item = std::make_shared<LoopItem>();
    item->itemType = ItemType::Loop;
    item->action = std::move(action);
    item->delayTime = perTime;
    // With `immediately` the interval counts as already over, so the first call comes in the next
    // pass to reach the item, not inside this method.
    item->perTimeFlag = immediately ? perTime : 0.0f;
    item->finshCallback = std::move(finshCallback);
    NoteNeeds(*item, item->perTimeFlag);
    allSchudelItems.push_back(std::move(item));
}

void SchudleManger::PerFrame(LoopAction action, Action finshCallback) {
    // With an interval of 0 the loop is due in every pass.
    LoopSchudle(std::move(action), 0.0f, false, std::move(finshCallback));
}

// Also visits loops already marked destroyed. `f` must not schedule anything, since growing the
// list would invalidate this iteration.
template <typename F>
void SchudleManger::ForEachLoop(const LoopAction& action, F&& f) const {
    for (const auto& item : allSchudelItems)
        if (item->itemType == ItemType::Loop && static_cast<LoopItem&>(*item).action == action) f(static_cast<LoopItem&>(*item));
}

void SchudleManger::RemoveLoopSchudle(const LoopAction& action) {
    ForEachLoop(action, [](LoopItem& item) { item.destroyed = true; });
}

void SchudleManger::RemoveLoopSchudleAll() {
    for (auto& item : allSchudelItems)
        if (item->itemType == ItemType::Loop) item->destroyed = true;
}

void SchudleManger::StopLoopSchudle(const LoopAction& action) {
    // AdvanceTimes skips stopped items, so both loop clocks freeze and a later continue resumes
    // the interval where it stood.
    ForEachLoop(action, [](LoopItem& item) { item.isStop = true; });
}

void SchudleManger::ContinueLoopSchudle(const LoopAction& action) {
    ForEachLoop(action, [](LoopItem& item) {
        item.isStop = false;
        // A stopped loop asked for no frame, so its need is announced again: stopped at 3 of 5
        // seconds, it wakes in 2.
        NoteNeeds(item, item.perTimeFlag);
    });
}

bool SchudleManger::HasLoopSchudle(const LoopAction& action) const {
    bool found = false;
    // The flag is tested because a removed loop stays in the list until a pass drops it.
    ForEachLoop(action, [&](LoopItem& item) { found = found || !item.destroyed; });
    return found;
}

void SchudleManger::NextFrame(int count, Action action) { AddFrame(std::move(action), count, -1); }

void SchudleManger::NextFrameCallOnce(int key, int count, Action action) {
    if (frameCallOnceKeys.contains(key)) return;
    frameCallOnceKeys.insert(key);
    AddFrame(std::move(action), count, key);
}

// An empty action is accepted here; its item waits out its frames and is dropped.
void SchudleManger::AddFrame(Action action, int count, int key) {
    auto item = std::make_shared<FrameItem>();
    item->itemType = ItemType::Frame;
    item->action = std::move(action);
    item->waitFrame = count;
    item->key = key;
    item->isKeyItem = key != -1;
    NoteNeeds(*item, 0.0f);
    allSchudelItems.push_back(std::move(item));
}

void SchudleManger::MustExecuteSchudle(Action action, float time) {
    // The coroutine reads `action` and `time` through the closure, which must therefore outlive
    // the wait; the callable itself is handed over, not a started coroutine.
    StartCoroutine(std::function<engine::Coroutine()>([action = std::move(action), time]() -> engine::Coroutine {
        co_await engine::WaitForSeconds{time};
        SomeExtend::MyInvoke(action);
    }));
}

void SchudleManger::Awake() {
    // Bound to this manager's life: the stage goes with it.
    engine::Engine::Current().AddStage(
        engine::FrameStage::AfterFrame,
        [this] {
            // While the manager is inactive or disabled no pass runs, so the items' clocks stand
            // still too.
            if (IsActiveAndEnabled()) RunPass(engine::Time::DeltaTime());
        },
        this);
}

void SchudleManger::RunPass(float deltaTime) {
    if (IsStop) return;
    needRemoveItems.clear();
    // The length is read anew at every step: items added by an action run in this same walk.
    for (size_t i = 0; i < allSchudelItems.size(); ++i) {
        // Holds its own pointer, since an action that schedules something can reallocate the list
        // during the call.
        std::shared_ptr<SchudelItem> item = allSchudelItems[i];
        ServiceItem(item);
    }
    RemoveDropped();
    PassTime += deltaTime;
    ++PassFrme;
    // Advancing comes after servicing: with a delay of 0.5 and frames of 0.25 seconds, successive
    // passes see 0, 0.25 and 0.5, and the third runs the item.
    AdvanceTimes(deltaTime);
    for (const auto& item : allSchudelItems) NoteNeeds(*item);
}

void SchudleManger::ServiceItem(const std::shared_ptr<SchudelItem>& item) {
    if (item->destroyed || item->ReferenceGone()) {
        Drop(*item);
        return;
    }
    switch (item->itemType) {
        case ItemType::Sample: ServiceSample(static_cast<SampleItem&>(*item)); break;
        case ItemType::Loop: ServiceLoop(static_cast<LoopItem&>(*item)); break;
        case ItemType::Frame: ServiceFrame(static_cast<FrameItem&>(*item)); break;
    }
}

void SchudleManger::ServiceSample(SampleItem& item) {
    // Tested before the delay, so an item with a dead owner leaves at the next pass instead of
    // waiting until it is due.
    if (OwnerGone(item.action)) {
        Drop(item);
        return;
    }
    if (item.passTime < item.delayTime) return;
    engine::FrameDemand::KeepRunning();  // what the call changes is answered in the next frame
    ClientServerLib::FunHelper::SafeInvoke(item.action, ExceptionHandler);
    // The key is freed only after the call, so a CallOnce with the same key from inside the action
    // is still ignored.
    Drop(item);
}

void SchudleManger::ServiceLoop(LoopItem& item) {
    if (OwnerGone(item.action)) {
        Drop(item);
        return;
    }
    if (item.isStop || item.perTimeFlag < item.delayTime) return;
    engine::FrameDemand::KeepRunning();
    ++item.callTimes;
    bool keep = false;
    try {
        // The action gets the loop's total running time and a call number starting at 1; returning
        // true keeps the loop going.
        keep = item.action(item.passTime, item.callTimes);
    } catch (...) {
        if (ExceptionHandler) ExceptionHandler(std::current_exception());
        // A loop that throws ends without its finish callback.
        Drop(item);
        return;
    }
    // The overshoot is discarded: with an interval of 1 and frames of 0.75 seconds, calls come
    // every second pass, 1.5 seconds apart.
    item.perTimeFlag = 0;
    if (keep) return;
    // A failure in the finish callback is swallowed, not sent to ExceptionHandler.
    ClientServerLib::FunHelper::SafeInvoke(item.finshCallback, nullptr);
    Drop(item);
}

void SchudleManger::ServiceFrame(FrameItem& item) {
    if (OwnerGone(item.action)) {
        Drop(item);
        return;
    }
    // For a count of 1, the first pass sees 0 and the second sees 1 and runs the action.
    if (item.passFrame < item.waitFrame) return;
    engine::FrameDemand::KeepRunning();
    ClientServerLib::FunHelper::SafeInvoke(item.action, ExceptionHandler);
    Drop(item);
}

// Marks the item for removal after the walk and releases its key.
void SchudleManger::Drop(SchudelItem& item) {
    // The address stays valid because the list still owns the item until RemoveDropped.
    needRemoveItems.insert(&item);
    if (!item.isKeyItem) return;
    if (item.itemType == ItemType::Sample) sampleCallOnceKeys.erase(item.key);
    else if (item.itemType == ItemType::Frame) frameCallOnceKeys.erase(item.key);
}

void SchudleManger::RemoveDropped() {
    if (needRemoveItems.empty()) return;
    // Erasing keeps the order of the remaining items, and with it the order in which they run.
    std::erase_if(allSchudelItems, [this](const auto& item) { return needRemoveItems.contains(item.get()); });
    needRemoveItems.clear();
}

void SchudleManger::AdvanceTimes(float deltaTime) {
    for (auto& item : allSchudelItems) {
        if (item->destroyed || item->isStop) continue;
        item->passTime += deltaTime;
        if (item->itemType == ItemType::Loop) static_cast<LoopItem&>(*item).perTimeFlag += deltaTime;
        else if (item->itemType == ItemType::Frame) ++static_cast<FrameItem&>(*item).passFrame;
    }
}

}  // namespace framework
