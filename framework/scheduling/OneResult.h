#pragma once
// One UI action of a SeqResult queue: what to show and how long to wait first.
#include "engine/Delegate.h"

namespace framework {

class OneResult {
public:
    engine::Delegate<void()> Show;  // may be empty
    float delayTime = 0;
};

}  // namespace framework
