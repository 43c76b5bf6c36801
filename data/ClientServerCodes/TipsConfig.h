#pragma once
// The tips of one mode: a title and an explanation.
#include <cstdint>
#include <string>

#include "data/ExcelReader/RowType.h"

namespace ClientServerCodes {

struct TipsConfig {
    int32_t id = 0;
    std::string gametype;  // GameMode name
    std::string tile;      // title
    std::string description;
    // Columns in declaration order (the order the exports store them).
    static const ExcelReader::RowType<TipsConfig>& Type();
};

}  // namespace ClientServerCodes
