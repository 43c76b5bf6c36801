/*
 * Runs queued operations one at a time, in order, as Update is called; the handler from Init
 * reports the head's completion.
 */
#include "lobby/meta/OperationQueue.h"

namespace lobby {

void OperationQueue::Init() {
    _delegateFillInfo = [this](const framework::KeyValuesUpdate*) {
        if (OperationItem* head = Head()) head->State = OperationState::Finish;
    };
}

void OperationQueue::PutIn(std::unique_ptr<OperationItem> item) {
    if (item) dataQueue.push_back(std::move(item));
}

void OperationQueue::Update() {
    OperationItem* head = Head();
    if (!head) return;
    // One call does one thing: a finished head is dropped now, and its successor starts on the
    // next call. Pausing holds back starts, not removals.
    if (head->State == OperationState::Wait && !_pause) head->OnOperation();
    else if (head->State == OperationState::Finish) dataQueue.pop_front();
}

}  // namespace lobby
