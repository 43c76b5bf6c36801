#pragma once
// The puzzle card of a 48-piece step (layout "Prefabs/PuzzleCard_48").
#include "screens/summary/PuzzleCardBase.h"

namespace screens {

class PuzzleCard48 final : public PuzzleCardOfSize<48> {};

}  // namespace screens
