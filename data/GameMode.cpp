/*
 * Converts stage modes to text and back through one name table, in which a mode's value is its
 * index. Parsing tries the names first and then a decimal number.
 */
#include "data/GameMode.h"

#include <array>
#include <charconv>

namespace data {

namespace {
// Must follow the enumeration's order without gaps, since both functions use the index as the
// value.
constexpr std::array<std::string_view, 23> kGameModeNames = {
    "Classic",   "Liberty",    "ViralCollapse", "WestCowboy",  "FireworksCity", "GoldenBridge",
    "DiamondsPark", "YosemitePark", "Vegas",    "Hollywood",   "NiagaraFall",   "SwampMaze",
    "OpenChest", "SlotsCell",  "WhacaMole",     "FlyToSky",    "BombMode",      "GoldenApple",
    "WorldTree", "GamblePoker", "SquareBomb",   "FindExport",  "Max"};
}

std::string GameModeName(GameMode mode) {
    const int v = static_cast<int>(mode);
    if (v >= 0 && v < static_cast<int>(kGameModeNames.size())) return std::string(kGameModeNames[v]);
    return std::to_string(v);
}

std::optional<GameMode> ParseGameMode(std::string_view text) {
    for (size_t i = 0; i < kGameModeNames.size(); ++i)
        if (kGameModeNames[i] == text) return static_cast<GameMode>(i);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "12" gives OpenChest, while "12a", "-1" and "23" give
    // nothing.
    if (ec == std::errc() && end == text.data() + text.size() && !text.empty() && value >= 0 &&
        value < static_cast<int>(kGameModeNames.size()))
        return static_cast<GameMode>(value);
    return std::nullopt;
}

}  // namespace data
