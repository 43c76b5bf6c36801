#pragma once
// A pending level-up from OldLevel to NewLevel.
#include "lobby/meta/OperationItem.h"

namespace lobby {

class OperationItemUpgrade : public OperationItem {
public:
    OperationItemUpgrade(int oldLv, int newLv) : OldLevel(oldLv), NewLevel(newLv) {}
    int OldLevel;
    int NewLevel;
};

}  // namespace lobby
