#pragma once
// One row of the level table; row n (counted from 0) holds the requirement to reach level n.
#include <cstdint>
#include <string>

#include "data/ExcelReader/RowType.h"

namespace ClientServerCodes {

struct PlayerLevelConfig {
    int32_t Level = 0;
    int32_t condition_Round = 0;  // rounds needed
    int32_t condition_xp = 0;     // experience needed
    std::string RewardGrop;
    int32_t CellPerXp = 0;
    // Columns in declaration order (the order the exports store them).
    static const ExcelReader::RowType<PlayerLevelConfig>& Type();
};

}  // namespace ClientServerCodes
