#pragma once
// The puzzle card of a 36-piece step (layout "Prefabs/PuzzleCard_36").
#include "screens/summary/PuzzleCardBase.h"

namespace screens {

class PuzzleCard36 final : public PuzzleCardOfSize<36> {};

}  // namespace screens
