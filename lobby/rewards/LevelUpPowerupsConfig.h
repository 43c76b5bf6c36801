#pragma once
// The power-up kinds a level-up pays: a basic kind six times in ten, a rare one otherwise.
#include <vector>

#include "data/ObjectType.h"

namespace lobby {

class LevelUpPowerupsConfig {
public:
    static const std::vector<data::ObjectType>& currentBasic();  // EXP, LightenOneCell, Chips
    static const std::vector<data::ObjectType>& currentRare();   // LightenTwoCell, DoubleXp, DirectBingo

    // One kind for `length` 1 (basic when a draw in [0, 1) is below 0.6, else rare; uniform
    // within the list); otherwise two: a rare kind, then a basic one.
    static std::vector<data::ObjectType> GetPowerups(int length);
};

}  // namespace lobby
