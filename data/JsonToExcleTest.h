#pragma once
// Development component: when its layout starts, converts a JSON array of lobby entries (the
// text resource named by the layout property "json") into the workbook "LobbyItemBuff.xlsx",
// sheet "LobbyItem", under the data folder's "ExcleManager/ExcelTable/".
#include <filesystem>
#include <string>

#include "engine/Component.h"

namespace data {

class JsonToExcleTest : public engine::Component {
public:
    std::string json;  // the JSON text
    std::filesystem::path pathAim;

    void ApplyProperties(const nlohmann::json& properties) override;

protected:
    void Start() override;
};

}  // namespace data
