/*
 * Maps the twelve stage columns to their members; the mode name and the comma-separated lists are
 * bound as plain text, so nothing is split or checked here.
 */
#include "data/ClientServerCodes/StageConfig.h"

namespace ClientServerCodes {

const ExcelReader::RowType<StageConfig>& StageConfig::Type() {
    using ExcelReader::Field;
    // The entries follow the struct's declaration order, so a new column has to go in at the same
    // place in both.
    static const ExcelReader::RowType<StageConfig> type("StageConfig",
        Field("id", &StageConfig::id), Field("roomname", &StageConfig::roomname),
        Field("gametype", &StageConfig::gametype), Field("unlocklevel", &StageConfig::unlocklevel),
        Field("betRange", &StageConfig::betRange), Field("puzzlePerCardWithBet", &StageConfig::puzzlePerCardWithBet),
        Field("puzzleSize1", &StageConfig::puzzleSize1), Field("puzzle1_reward", &StageConfig::puzzle1_reward),
        Field("puzzleSize2", &StageConfig::puzzleSize2), Field("puzzleSize3", &StageConfig::puzzleSize3),
        Field("diamodpointsRange", &StageConfig::diamodpointsRange), Field("spriteName", &StageConfig::spriteName));
    return type;
}

}  // namespace ClientServerCodes
