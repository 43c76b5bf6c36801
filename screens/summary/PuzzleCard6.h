#pragma once
// The puzzle card of a 6-piece step (layout "Prefabs/PuzzleCard_6").
#include "screens/summary/PuzzleCardBase.h"

namespace screens {

class PuzzleCard6 final : public PuzzleCardOfSize<6> {};

}  // namespace screens
