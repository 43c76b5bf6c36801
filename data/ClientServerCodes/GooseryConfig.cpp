/*
 * Describes a goose life stage row to the table reader by pairing each column name with the member
 * that holds its value.
 */
#include "data/ClientServerCodes/GooseryConfig.h"

namespace ClientServerCodes {

const ExcelReader::RowType<GooseryConfig>& GooseryConfig::Type() {
    using ExcelReader::Field;
    // Built on the first call and shared by later ones.
    static const ExcelReader::RowType<GooseryConfig> type("GooseryConfig",
        Field("ID", &GooseryConfig::ID), Field("GooseLifeType", &GooseryConfig::GooseLifeType),
        Field("LifeCycleMax", &GooseryConfig::LifeCycleMax), Field("FodderInRound", &GooseryConfig::FodderInRound),
        Field("rescueInfo", &GooseryConfig::rescueInfo), Field("rewardInfo", &GooseryConfig::rewardInfo),
        Field("cellprogess", &GooseryConfig::cellprogess));
    return type;
}

}  // namespace ClientServerCodes
