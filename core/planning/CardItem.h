#pragma once
// One candidate cell of a CardGroup: its card position and the number it will carry.
#include "core/planning/HitInfo.h"

namespace core {

class CardItem {
public:
    int childId = 0;       // column + row x 5
    int cellNumber = 0;
    HitInfo hitInfo = HitInfo::None;
};

}  // namespace core
