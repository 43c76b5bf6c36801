/*
 * Turns a JSON array of lobby entries into a workbook sheet when the component starts.
 * ApplyProperties has to run before Start, as it fetches the JSON text that Start parses.
 */
#include "data/JsonToExcleTest.h"

#include <nlohmann/json.hpp>

#include "data/CreatExcle.h"
#include "data/Lobby.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace data {

void JsonToExcleTest::ApplyProperties(const nlohmann::json& properties) {
    const auto it = properties.find("json");
    // Without a usable property the member `json` keeps the text it already has.
    if (it == properties.end() || !it->is_string()) return;
    if (const auto text = engine::Resources::LoadText(it->get<std::string>())) json = text->Text();
}

void JsonToExcleTest::Start() {
    pathAim = engine::Application::PersistentDataPath() / "ExcleManager" / "ExcelTable";
    CreatExcle writer(pathAim, "LobbyItemBuff");
    // Malformed text gives a discarded value instead of an exception; it is no array, so the
    // warning follows and the sheet is written from an empty list.
    const auto parsed = nlohmann::json::parse(json, nullptr, false);
    std::vector<Lobby> lobbies;
    if (parsed.is_array())
        for (const auto& entry : parsed) lobbies.push_back(Lobby::FromJson(entry));
    else
        engine::Log::Warning("JsonToExcleTest: the json text is not an array of lobby entries");
    engine::Log::Info("lobbies: " + std::to_string(lobbies.size()) + "  pathAim: " + pathAim.string() + "/");
    writer.CreatExcleSheet(lobbies, "LobbyItem");
    writer.CloseExcleSheet();
}

}  // namespace data
