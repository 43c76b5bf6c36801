#pragma once
// The Diamonds Park tips demo: the base demo on the mode's own tips layout.
#include "screens/tips/StageTipsBase.h"

namespace modes {

class DiamondsParkTips : public screens::StageTipsBase {};

}  // namespace modes
