#pragma once
// The puzzle card of a 64-piece step (layout "Prefabs/PuzzleCard_64").
#include "screens/summary/PuzzleCardBase.h"

namespace screens {

class PuzzleCard64 final : public PuzzleCardOfSize<64> {};

}  // namespace screens
