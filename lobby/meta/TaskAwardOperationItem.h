#pragma once
// A pending task reward of a kind and a goal id.
#include "lobby/meta/OperationItem.h"

namespace lobby {

class TaskAwardOperationItem : public OperationItem {
public:
    TaskAwardOperationItem(int type, int id) : AwardType(type), AwardId(id) {}
    int AwardType;
    int AwardId;
};

}  // namespace lobby
