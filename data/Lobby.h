#pragma once
// A lobby entry as the development export tool reads it from JSON.
#include <string>

#include <nlohmann/json.hpp>

#include "data/ExcelReader/RowType.h"

namespace data {

struct Lobby {
    std::string Name;
    std::string Size;
    bool IsNew = false;
    int32_t VIPTier = 0;
    int32_t Level = 0;

    static const ExcelReader::RowType<Lobby>& Type();
    // Members missing or of the wrong kind keep their defaults.
    static Lobby FromJson(const nlohmann::json& object);
};

}  // namespace data
