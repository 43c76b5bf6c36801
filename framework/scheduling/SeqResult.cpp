/*
 * Each entry is popped by an outside call to PerformOneResult: an undelayed action runs inside
 * that call, a delayed one is handed to the time manager and kept in m_CurDelayResult until the
 * callback clears it. Stopping moves a waiting action back into the queue, and resuming takes
 * whichever entry is then first. The owner's life token and alive_ guard the two ways in which a
 * pending delay can outlast the objects it refers to.
 */
#include "framework/scheduling/SeqResult.h"

#include "engine/Engine.h"
#include "framework/helpers/SomeExtend.h"
#include "framework/scheduling/TimeManager.h"

namespace framework {

SeqResult::SeqResult(const engine::Object* owner) {
    if (owner) owner_ = owner->Life();
}

SeqResult::~SeqResult() { StopDelay(); }

bool SeqResult::OwnerGone() {
    // A queue without an owner token never counts as gone, so plain code can use it.
    if (!owner_ || (owner_->object && !owner_->object->IsDestroyed())) return false;
    ResultQueue.clear();
    m_CurResult.reset();
    StopDelay();
    return true;
}

void SeqResult::AddOneSeqResult(engine::Delegate<void()> action, float delay) {
    OneResult result;
    result.Show = std::move(action);
    result.delayTime = delay;
    ResultQueue.push_back(std::move(result));
}

void SeqResult::PerformOneResult() {
    if (OwnerGone() || ResultQueue.empty() || !m_PerformNextResult_Flag) return;
    m_CurResult = ResultQueue.front();
    // Popped before it runs, so an action that calls PerformOneResult from inside itself gets the
    // next entry.
    ResultQueue.pop_front();
    // An entry with an empty action is used up here and nothing follows it; the next one needs
    // another call.
    if (m_CurResult->Show.IsEmpty()) return;
    if (m_CurResult->delayTime <= 0) {
        SomeExtend::MyInvoke(m_CurResult->Show);
        return;
    }
    m_CurDelayResult = m_CurResult;
    // The delay runs on the time manager, so the owner's end must stop the waiting action
    // there: it is shown only while the owner lives.
    OneResult delayed = *m_CurDelayResult;
    if (owner_) {
        delayed.Show = engine::Delegate<void()>::Lambda([show = std::move(delayed.Show), owner = owner_] {
            if (owner->object && !owner->object->IsDestroyed()) show();
        });
    }
    // The queue may be gone by the time the shown action returns.
    std::weak_ptr<bool> alive = alive_;
    delayHandle_ = TimeManager::Instance()->DelayPerformOneResult(delayed, [this, alive] {
        if (alive.expired()) return;
        delayHandle_ = {};
        m_CurDelayResult.reset();
    });
}

void SeqResult::StopPerformOneResult() {
    m_PerformNextResult_Flag = false;
    if (!m_CurDelayResult) return;
    // Copied first, because StopDelay resets m_CurDelayResult. With A waiting and B, C queued, the
    // order becomes B, C, A, and A later waits its full delay again.
    OneResult waiting = *m_CurDelayResult;
    StopDelay();
    ResultQueue.push_back(std::move(waiting));
}

void SeqResult::ResumePerFormOneResult() {
    m_PerformNextResult_Flag = true;
    PerformOneResult();
}

void SeqResult::Clean() {
    ResultQueue.clear();
    m_PerformNextResult_Flag = true;
}

void SeqResult::StopDelay() {
    if (delayHandle_ && engine::Engine::TryCurrent())
        if (TimeManager* manager = TimeManager::Existing()) manager->StopCoroutine(delayHandle_);
    // Cleared even when no engine or manager is left to stop the sequence on.
    delayHandle_ = {};
    m_CurDelayResult.reset();
}

}  // namespace framework
