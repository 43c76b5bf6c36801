#pragma once
// The puzzle card of a 24-piece step (layout "Prefabs/PuzzleCard_24").
#include "screens/summary/PuzzleCardBase.h"

namespace screens {

class PuzzleCard24 final : public PuzzleCardOfSize<24> {};

}  // namespace screens
