/*
 * Describes the lobby row for the table code and fills a lobby from one JSON entry, member by
 * member.
 */
#include "data/Lobby.h"

namespace data {

const ExcelReader::RowType<Lobby>& Lobby::Type() {
    using ExcelReader::Field;
    // Built on the first call and shared afterwards, so the returned reference stays valid. Each
    // column name is tied to its member here; a new member needs an entry here and a line in
    // FromJson.
    static const ExcelReader::RowType<Lobby> type("Lobby", Field("Name", &Lobby::Name), Field("Size", &Lobby::Size),
                                                  Field("IsNew", &Lobby::IsNew), Field("VIPTier", &Lobby::VIPTier),
                                                  Field("Level", &Lobby::Level));
    return type;
}

Lobby Lobby::FromJson(const nlohmann::json& object) {
    Lobby lobby;
    if (!object.is_object()) return lobby;
    const auto text = [&](const char* key, std::string& out) {
        if (auto it = object.find(key); it != object.end() && it->is_string()) out = it->get<std::string>();
    };
    const auto number = [&](const char* key, int32_t& out) {
        // Only integers count: 3 is taken, while 3.5 or "3" leaves the default 0.
        if (auto it = object.find(key); it != object.end() && it->is_number_integer()) out = it->get<int32_t>();
    };
    text("Name", lobby.Name);
    text("Size", lobby.Size);
    if (auto it = object.find("IsNew"); it != object.end() && it->is_boolean()) lobby.IsNew = it->get<bool>();
    number("VIPTier", lobby.VIPTier);
    number("Level", lobby.Level);
    return lobby;
}

}  // namespace data
