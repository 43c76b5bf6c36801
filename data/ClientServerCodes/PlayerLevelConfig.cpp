/*
 * Ties the column names of the level table to the members of its row struct, in one description
 * that is created once and handed out by reference.
 */
#include "data/ClientServerCodes/PlayerLevelConfig.h"

namespace ClientServerCodes {

const ExcelReader::RowType<PlayerLevelConfig>& PlayerLevelConfig::Type() {
    using ExcelReader::Field;
    static const ExcelReader::RowType<PlayerLevelConfig> type("PlayerLevelConfig",
        Field("Level", &PlayerLevelConfig::Level), Field("condition_Round", &PlayerLevelConfig::condition_Round),
        Field("condition_xp", &PlayerLevelConfig::condition_xp), Field("RewardGrop", &PlayerLevelConfig::RewardGrop),
        Field("CellPerXp", &PlayerLevelConfig::CellPerXp));
    return type;
}

}  // namespace ClientServerCodes
