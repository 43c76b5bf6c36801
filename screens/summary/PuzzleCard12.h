#pragma once
// The puzzle card of a 12-piece step (layout "Prefabs/PuzzleCard_12").
#include "screens/summary/PuzzleCardBase.h"

namespace screens {

class PuzzleCard12 final : public PuzzleCardOfSize<12> {};

}  // namespace screens
