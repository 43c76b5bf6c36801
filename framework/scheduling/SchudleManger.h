#pragma once
// The frame scheduler: delayed one-shot calls (Schudle), repeating calls (LoopSchudle), calls
// after a number of frames (NextFrame), keyed one-time variants and an uncancellable delayed
// call. Items are serviced once per frame, in the order added, on scaled frame
// time (a time scale of 0 stops them). Actions are delegates with identity, so UnSchudle and
// RemoveLoopSchudle compare target and operation. An action bound to an engine object, or an
// item whose reference object is gone, is dropped without running once that object is
// destroyed. Failures thrown by actions are caught and reported to ExceptionHandler (by default
// a warning while logging is on); the pass goes on.
//
// The pass has a fixed place at the end of the frame (the engine's AfterFrame stage): after
// every Update and LateUpdate, the tweens, the animations and the end-of-frame waits, whenever
// the manager was made. The start-up makes the manager before the first frame.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "framework/managers/SingleObject.h"

namespace framework {

class SchudleManger : public SingleObject<SchudleManger> {
public:
    using Action = engine::Delegate<void()>;
    using LoopAction = engine::Delegate<bool(float passTime, int callTimes)>;

    enum class ItemType : int32_t { Sample = 0, Loop = 1, Frame = 2 };

    class SchudelItem {
    public:
        virtual ~SchudelItem() = default;
        int key = -1;
        bool isKeyItem = false;
        float passTime = 0;
        float delayTime = 0;
        std::shared_ptr<engine::LifeToken> attacheObj;
        bool haveAttachObj = false;
        bool isStop = false;
        ItemType itemType = ItemType::Sample;
        bool destroyed = false;
        // The reference object was given and has been destroyed since.
        bool ReferenceGone() const { return haveAttachObj && (!attacheObj || !attacheObj->object); }
    };
    class SampleItem final : public SchudelItem {
    public:
        Action action;
    };
    class LoopItem final : public SchudelItem {
    public:
        LoopAction action;
        float perTimeFlag = 0;
        Action finshCallback;
        int callTimes = 0;
    };
    class FrameItem final : public SchudelItem {
    public:
        Action action;
        int waitFrame = 0;
        int passFrame = 0;
    };

    SchudleManger();

    std::function<void(const std::exception_ptr&)> ExceptionHandler;
    bool IsStop = false;
    float PassTime = 0;
    int PassFrme = 0;

    // Runs `action` once, `time` seconds of scaled time from now.
    void Schudle(Action action, float time, const engine::Object* refenceObj = nullptr);
    // The same for a plain callable owned by `owner` (dropped when the owner is destroyed).
    void Schudle(const engine::Object* owner, std::function<void()> action, float time);
    void UnSchudle(const Action& action);
    // Like Schudle, ignored while a keyed one-shot item with the same key is pending.
    void CallOnce(int key, Action action, float time, const engine::Object* refenceObj = nullptr);
    void ClearnAll();

    void LoopSchudle(LoopAction action, float perTime, bool immediately, Action finshCallback = {});
    void LoopSchudle(LoopAction action, float perTime, Action finshCallback = {}) {
        LoopSchudle(std::move(action), perTime, false, std::move(finshCallback));
    }
    void PerFrame(LoopAction action, Action finshCallback = {});
    void RemoveLoopSchudle(const LoopAction& action);
    void RemoveLoopSchudleAll();
    void StopLoopSchudle(const LoopAction& action);
    void ContinueLoopSchudle(const LoopAction& action);
    bool HasLoopSchudle(const LoopAction& action) const;

    void NextFrame(Action action) { NextFrame(1, std::move(action)); }
    void NextFrame(int count, Action action);
    void NextFrameCallOnce(int key, Action action) { NextFrameCallOnce(key, 1, std::move(action)); }
    void NextFrameCallOnce(int key, int count, Action action);

    // Runs `action` after `time` seconds of scaled time through a timed sequence of the
    // scheduler; not affected by IsStop, cancellation or the failure handler.
    void MustExecuteSchudle(Action action, float time);

    // Items pending (tests and diagnostics).
    size_t PendingCount() const { return allSchudelItems.size(); }

    // The default failure handler: the failure's text through Util::LogWarning.
    static void DefaultExceptionHandler(const std::exception_ptr& failure);

protected:
    void Awake() override;

private:
    void AddSample(Action action, float time, const engine::Object* refenceObj, int key);
    void AddFrame(Action action, int count, int key);
    void RunPass(float deltaTime);
    void ServiceItem(const std::shared_ptr<SchudelItem>& item);
    void ServiceSample(SampleItem& item);
    void ServiceLoop(LoopItem& item);
    void ServiceFrame(FrameItem& item);
    void Drop(SchudelItem& item);
    void RemoveDropped();
    void AdvanceTimes(float deltaTime);
    template <typename F>
    void ForEachLoop(const LoopAction& action, F&& f) const;

    std::vector<std::shared_ptr<SchudelItem>> allSchudelItems;
    std::unordered_set<const SchudelItem*> needRemoveItems;
    std::unordered_set<int> sampleCallOnceKeys;
    std::unordered_set<int> frameCallOnceKeys;
};

}  // namespace framework
