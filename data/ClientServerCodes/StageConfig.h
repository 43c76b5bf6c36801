#pragma once
// One stage as authored: the mode by name and the lists as comma-separated text.
#include <cstdint>
#include <string>

#include "data/ExcelReader/RowType.h"

namespace ClientServerCodes {

struct StageConfig {
    int32_t id = 0;
    int32_t roomname = 0;
    std::string gametype;              // GameMode name; rows without one are dropped
    int32_t unlocklevel = 0;
    std::string betRange;              // bets per card, "100,200,500"
    std::string puzzlePerCardWithBet;  // puzzle pieces per card at each bet
    int32_t puzzleSize1 = 0;
    int32_t puzzle1_reward = 0;
    int32_t puzzleSize2 = 0;
    int32_t puzzleSize3 = 0;
    std::string diamodpointsRange;
    std::string spriteName;
    // Columns in declaration order (the order the exports store them).
    static const ExcelReader::RowType<StageConfig>& Type();
};

}  // namespace ClientServerCodes
