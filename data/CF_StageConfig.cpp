/*
 * Turns raw stage rows into checked entries keyed by id and looks them up. Init parses the mode
 * and the three lists of a row before it stores anything, and stops at the first bad row.
 * GetEntryPtr serves reads afterwards and logs a miss.
 */
#include "data/CF_StageConfig.h"

#include "data/CSVManager.h"
#include "engine/Log.h"

namespace data {

bool CF_StageConfig::Init(const std::vector<ClientServerCodes::StageConfig>& rows) {
    m_kDataEntryTable.clear();
    for (const auto& row : rows) {
        const std::string at = "StageConfig id " + std::to_string(row.id) + ": ";
        const auto mode = ParseGameMode(row.gametype);
        const auto bets = CSVManager::SplitHepler(row.betRange);
        const auto puzzles = CSVManager::SplitHepler(row.puzzlePerCardWithBet);
        const auto diamonds = CSVManager::SplitHepler(row.diamodpointsRange);
        // Only the first problem found is reported for a row. GameMode::Max is rejected even
        // though it is a member of the enum.
        std::string problem;
        if (m_kDataEntryTable.count(row.id)) problem = "duplicate stage id";
        else if (!mode || *mode == GameMode::Max) problem = "unknown mode \"" + row.gametype + "\"";
        else if (!bets || !puzzles || !diamonds) problem = "a list is not comma-separated integers";
        if (!problem.empty()) {
            engine::Log::Error(at + problem);
            return false;
        }
        // The mode and lists are dereferenced without a test because the checks above have ruled
        // out empty ones.
        DataEntry e;
        e.id = row.id;
        e.roomname = row.roomname;
        e.gametype = *mode;
        e.unlocklevel = row.unlocklevel;
        e.betRange = *bets;
        e.diamodpointsRange = *diamonds;
        e.puzzlePerCardWithBet = *puzzles;
        e.puzzleSize1 = row.puzzleSize1;
        e.puzzle1_reward = row.puzzle1_reward;
        e.puzzleSize2 = row.puzzleSize2;
        e.puzzleSize3 = row.puzzleSize3;
        e.spriteName = row.spriteName;
        m_kDataEntryTable.emplace(e.id, std::move(e));
    }
    return true;
}

// The pointer refers to the map's own entry, so the next Init or replacing the table ends its
// life.
const CF_StageConfig::DataEntry* CF_StageConfig::GetEntryPtr(int id) const {
    const auto it = m_kDataEntryTable.find(id);
    if (it != m_kDataEntryTable.end()) return &it->second;
    engine::Log::Warning("allStageCardItem GetEntryPtr Back NULL:" + std::to_string(id));
    return nullptr;
}

}  // namespace data
