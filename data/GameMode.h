#pragma once
// The stage modes. The stage table holds them by name, and several preference keys and
// resource names contain the name, so names and values are fixed.
#include <optional>
#include <string>
#include <string_view>

namespace data {

enum class GameMode : int {
    Classic = 0, Liberty = 1, ViralCollapse = 2, WestCowboy = 3, FireworksCity = 4, GoldenBridge = 5,
    DiamondsPark = 6, YosemitePark = 7, Vegas = 8, Hollywood = 9, NiagaraFall = 10, SwampMaze = 11,
    OpenChest = 12, SlotsCell = 13, WhacaMole = 14, FlyToSky = 15, BombMode = 16, GoldenApple = 17,
    WorldTree = 18, GamblePoker = 19, SquareBomb = 20, FindExport = 21,
    Max = 22,  // count of modes, not a mode
};

// "Classic" ... "FindExport", "Max"; a value outside the enumeration gives its decimal text.
std::string GameModeName(GameMode mode);
// The mode whose name equals the text exactly, or whose value the decimal text gives (0..22).
std::optional<GameMode> ParseGameMode(std::string_view text);

}  // namespace data
