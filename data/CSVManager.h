#pragma once
// Owner of the static game data: the five exported tables (read through the workbook reader
// from "GameData/ExcleTable/"), the stage table built from the stage rows, and the tables
// compiled into the code. Held per engine (a new run loads its own); loaded once at start-up,
// read-only afterwards.
#include <optional>
#include <string_view>
#include <vector>

#include "data/CF_StageConfig.h"
#include "data/ClientServerCodes/GooseryConfig.h"
#include "data/ClientServerCodes/PlayerLevelConfig.h"
#include "data/ClientServerCodes/PurchaseConfig.h"
#include "data/ClientServerCodes/StageConfig.h"
#include "data/ClientServerCodes/TipsConfig.h"
#include "data/CompiledTables.h"

namespace data {

class CSVManager {
public:
    // The running engine's tables (none until Init).
    static CSVManager& Instance();

    static constexpr const char* configXML = "GameData/ExcleTable/Config";
    static constexpr const char* pathHead = "GameData/ExcleTable/";
    // The card counts a round can be played with.
    static inline const std::vector<int> PlayCardAmount = {1, 2, 4, 6};

    // The exported tables; none until loaded (and none when a table could not be read).
    std::optional<std::vector<ClientServerCodes::PlayerLevelConfig>> playerLevelConfigs;
    std::optional<std::vector<ClientServerCodes::StageConfig>> stageConfigs;
    std::optional<std::vector<ClientServerCodes::GooseryConfig>> gooseryConfigs;
    std::optional<std::vector<ClientServerCodes::PurchaseConfig>> purchaseConfigs;
    std::optional<std::vector<ClientServerCodes::TipsConfig>> tipsConfigs;

    CF_StageConfig CSVStageConfig;
    CF_Achievements CSVAchievement;
    CF_RankAwardDaily CSVRankAwardDaily;
    CF_RankAwardWeekly CSVRankAwardWeekly;
    CF_RankAwardMonthly CSVRankAwardMonthly;
    CF_SkinShop CSVSkinShop;
    CF_KeysShop CSVKeysShop;
    CF_ChipsShop CSVChipsShop;
    CF_CoinShop CSVCoinShop;

    // Loads the exported tables, builds the stage table and the compiled tables. Returns false
    // when the description or any table is missing or unreadable, or the stage data cannot be
    // built; each problem is logged by name. The game cannot start without them.
    bool Init();
    // Loads the five exported tables; false when any of them failed (logged by name).
    bool InitLoadConfig();

    // "10, 20,30" -> {10, 20, 30}: split at every comma, trim, parse decimal int32. Nothing when
    // the text holds no number, an empty part or a part that is not an integer.
    static std::optional<std::vector<int>> SplitHepler(std::string_view text);
};

}  // namespace data
