#pragma once
// A pending operation of an OperationQueue: waiting, being done or finished.
namespace lobby {

enum class OperationState { None = 0, Wait = 1, Doing = 2, Finish = 3 };

class OperationItem {
public:
    virtual ~OperationItem() = default;
    OperationState State = OperationState::Wait;
    // Starts the operation.
    virtual void OnOperation() { State = OperationState::Doing; }
};

}  // namespace lobby
