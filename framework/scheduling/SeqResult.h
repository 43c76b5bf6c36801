#pragma once
// A queue of UI actions shown one at a time (the lobby's start-up popups). PerformOneResult
// takes the next action and runs it, at once or after its delay (a timed sequence of the time
// manager). An action never starts the next one by itself: each shown popup calls
// PerformOneResult again when it is done. Owned by one owner (the component that holds it):
// once that owner is destroyed its entries are dropped, the waiting one included, and nothing
// of the queue runs any more, even before the owner's memory (and the queue with it) is freed
// at the end of the frame. Destroying the queue stops a running delay, and actions bound to a
// destroyed object do nothing.
#include <deque>
#include <memory>
#include <optional>

#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "framework/scheduling/OneResult.h"

namespace framework {

class SeqResult {
public:
    // `owner`: the object whose life bounds the queue; null for a queue owned by plain code.
    explicit SeqResult(const engine::Object* owner = nullptr);
    ~SeqResult();
    SeqResult(const SeqResult&) = delete;
    SeqResult& operator=(const SeqResult&) = delete;

    void AddOneSeqResult(engine::Delegate<void()> action, float delay);
    void PerformOneResult();
    // Forbids performing; a running delay is stopped and its action goes back to the end.
    void StopPerformOneResult();
    // Allows performing and performs the next action.
    void ResumePerFormOneResult();
    // Empties the queue and allows performing (a running delay keeps running).
    void Clean();
    void AddListener() {}
    void RemoveListener() {}

    size_t QueuedCount() const { return ResultQueue.size(); }
    bool IsDelayRunning() const { return m_CurDelayResult.has_value(); }

private:
    void StopDelay();
    // True once the owner is destroyed; then the queue is emptied.
    bool OwnerGone();

    std::deque<OneResult> ResultQueue;
    bool m_PerformNextResult_Flag = true;
    std::optional<OneResult> m_CurResult;
    std::optional<OneResult> m_CurDelayResult;
    engine::CoroutineHandle delayHandle_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::shared_ptr<engine::LifeToken> owner_;  // null: no owner
};

}  // namespace framework
