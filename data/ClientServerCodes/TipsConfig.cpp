/*
 * Names the four columns of a tips row and the member behind each, in a description made on first
 * use and then reused.
 */
#include "data/ClientServerCodes/TipsConfig.h"

namespace ClientServerCodes {

const ExcelReader::RowType<TipsConfig>& TipsConfig::Type() {
    using ExcelReader::Field;
    static const ExcelReader::RowType<TipsConfig> type("TipsConfig",
        Field("id", &TipsConfig::id), Field("gametype", &TipsConfig::gametype), Field("tile", &TipsConfig::tile),
        Field("description", &TipsConfig::description));
    return type;
}

}  // namespace ClientServerCodes
