#pragma once
// One goose life stage; LifeCycleMax is the cumulative growth days at which it ends.
#include <cstdint>
#include <string>

#include "data/ExcelReader/RowType.h"

namespace ClientServerCodes {

struct GooseryConfig {
    int32_t ID = 0;
    std::string GooseLifeType;  // "Egg", "Gosling", "Geese"
    int32_t LifeCycleMax = 0;
    std::string FodderInRound;
    std::string rescueInfo;
    bool rewardInfo = false;
    std::string cellprogess;    // comma-separated integers
    // Columns in declaration order (the order the exports store them).
    static const ExcelReader::RowType<GooseryConfig>& Type();
};

}  // namespace ClientServerCodes
