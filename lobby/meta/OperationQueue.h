#pragma once
// A first-in first-out queue of pending operations, stepped by hand: each step starts the head
// item when it waits (unless paused) and drops it once it has finished. Its message handler,
// made by Init, marks the head finished; no message is wired to it.
#include <deque>
#include <functional>
#include <memory>

#include "framework/managers/KeyValuesUpdate.h"
#include "lobby/meta/OperationItem.h"

namespace lobby {

class OperationQueue {
public:
    using OperationState = lobby::OperationState;

    OperationQueue() = default;
    // The handler made by Init refers to this queue, so a queue is not copied.
    OperationQueue(const OperationQueue&) = delete;
    OperationQueue& operator=(const OperationQueue&) = delete;

    void Init();
    void PutIn(std::unique_ptr<OperationItem> item);
    void ClearDataQueue() { dataQueue.clear(); }
    void Clear() { dataQueue.clear(); }
    void SetPause(bool pause) { _pause = pause; }
    void Update();

    size_t Count() const { return dataQueue.size(); }
    OperationItem* Head() const { return dataQueue.empty() ? nullptr : dataQueue.front().get(); }
    const std::function<void(const framework::KeyValuesUpdate*)>& FillHandler() const { return _delegateFillInfo; }

private:
    std::deque<std::unique_ptr<OperationItem>> dataQueue;
    std::function<void(const framework::KeyValuesUpdate*)> _delegateFillInfo;
    bool _pause = false;
};

}  // namespace lobby
