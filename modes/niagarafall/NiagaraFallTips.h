#pragma once
// The Niagara Fall tips demo: the base demo on the mode's own tips layout (the rules' demo balls
// build a run of two, break it with a number off the card and complete the next run).
#include <memory>

#include "core/rules/GameCore.h"
#include "screens/tips/StageTipsBase.h"

namespace modes {

class NiagaraFallTips : public screens::StageTipsBase {
public:
    std::shared_ptr<core::GameCore> gameCoreCurent;  // kept for the layout; the base's rules serve
};

}  // namespace modes
