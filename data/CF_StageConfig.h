#pragma once
// The stage table: the kept stage rows by id, with the mode parsed and the lists split.
#include <map>
#include <string>
#include <vector>

#include "data/ClientServerCodes/StageConfig.h"
#include "data/GameMode.h"

namespace data {

class CF_StageConfig {
public:
    struct DataEntry {
        int id = 0;
        int roomname = 0;
        GameMode gametype = GameMode::Classic;
        int unlocklevel = 0;
        std::vector<int> betRange;
        std::vector<int> diamodpointsRange;
        std::vector<int> puzzlePerCardWithBet;
        int puzzleSize1 = 0;
        int puzzle1_reward = 0;
        int puzzleSize2 = 0;
        int puzzleSize3 = 0;
        std::string spriteName;
    };

    // Builds the table from the stage rows, in order. A duplicate id, a mode name that is not a
    // GameMode, or a list text that is not comma-separated integers is a build error: it is
    // logged and the result is false (the rows before it stay in the table).
    bool Init(const std::vector<ClientServerCodes::StageConfig>& rows);
    // The entry, or null after the log line "allStageCardItem GetEntryPtr Back NULL:" + id.
    const DataEntry* GetEntryPtr(int id) const;
    size_t Count() const { return m_kDataEntryTable.size(); }

private:
    std::map<int, DataEntry> m_kDataEntryTable;
};

}  // namespace data
