/*
 * Adjusts a round for classic play and picks the pattern that a forced bingo should complete.
 * Planning stays with the base class; RebuildCardData then swaps in a fixed ball plan during the
 * tutorial. The pattern choice reads two things for a card: the names already recorded in
 * cardBingoPosRecor and its current daub flags. It tries each open pattern on a copy of those
 * flags and lets CheckBingoCountLocal judge the result, so the card itself is not changed.
 */
#include "core/rules/GameCoreClassic.h"

#include <algorithm>

#include "core/rules/ClassicBingoType.h"
#include "core/rules/CoreServices.h"
#include "engine/PlayerPrefs.h"
#include "framework/helpers/ArrayHelper.h"
#include "core/devtools/LogColour.h"
#include "framework/managers/Debuger.h"

namespace core {

using framework::ArrayHelper;
using framework::Debuger;

std::vector<int> GameCoreClassic::SelectBingoAmount(int cardCount, const std::vector<int>* selectCardBingo) {
    return GameCore::SelectBingoAmount(cardCount, selectCardBingo);
}

void GameCoreClassic::RebuildCardData() {
    // The base round build calls this after planning, so assigning the list here replaces every
    // planned ball. With no cards there is nothing to take numbers from, and the plan stays.
    if (!CoreServices::CanGuideInGamePanle() || cardDataList.empty()) return;
    std::vector<int> plan;
    // Row 2 is left out because it is the centre, which the classic set-up already lights; four
    // balls finish the column, called in row order.
    for (int row : {0, 1, 3, 4})
        if (const Cell* cell = cardDataList.front().GetCell(2, row)) plan.push_back(cell->CellId);
    planCallBallList = std::move(plan);
}

std::vector<int> GameCoreClassic::DebugBingoCreatInfo() { return SelectBingoAmount(PlayCardNum()); }

std::optional<std::string> GameCoreClassic::GetCurrentNotBingoStringWithClassic(int cardIndex) {
    Card* card = GetCardData(cardIndex);
    if (!card || !cardBingoPosRecor) return std::nullopt;
    // Indexing the map creates an empty record for a card that has none, so such a card counts as
    // k = 0.
    const std::vector<std::string>& recorded = (*cardBingoPosRecor)[cardIndex];
    const int k = static_cast<int>(recorded.size());
    std::vector<std::string> open;
    for (const auto& name : ClassicBingoType::BingoClassicTypes())
        if (std::find(recorded.begin(), recorded.end(), name) == recorded.end()) open.push_back(name);
    if (open.empty()) return std::nullopt;

    const auto grid = card->GetCellLighten();
    for (const auto& name : open) {
        // A fresh copy per pattern keeps one trial's daubs from helping the next.
        auto copy = grid;
        for (int p : ClassicBingoType::GetClassicBingoCellIndex(name)) {
            int row = 0, col = 0;
            Card::GetCellRowCol(p, row, col);
            if (row < static_cast<int>(copy.size()) && col < static_cast<int>(copy[static_cast<size_t>(row)].size()))
                copy[static_cast<size_t>(row)][static_cast<size_t>(col)] = true;
        }
        // Completing one line can finish a second through shared cells. With k = 1, a trial that
        // gives 2 is accepted, while one that gives 3 is passed over.
        if (CheckBingoCountLocal(copy) == k + 1) return name;
    }
    return ArrayHelper::Random(open);
}

int GameCoreClassic::CheckBingoCountLocal(const std::vector<std::vector<bool>>& lightenBuff) {
    int count = 0;
    for (const auto& name : ClassicBingoType::BingoClassicTypes()) {
        const auto positions = ClassicBingoType::GetClassicBingoCellIndex(name);
        // std::all_of is true for an empty range, so without this skip a name with no positions
        // would count as a complete bingo.
        if (positions.empty()) {
            Debuger::Log("获取位置错误: " + name, kLogRed);
            continue;
        }
        const bool complete = std::all_of(positions.begin(), positions.end(), [&](int p) {
            int row = 0, col = 0;
            Card::GetCellRowCol(p, row, col);
            // The bounds are tested before the flag is read; a position past the grid's end counts
            // as not daubed.
            return row < static_cast<int>(lightenBuff.size()) &&
                   col < static_cast<int>(lightenBuff[static_cast<size_t>(row)].size()) &&
                   lightenBuff[static_cast<size_t>(row)][static_cast<size_t>(col)];
        });
        if (complete) ++count;
    }
    return count;
}

int GameCoreClassic::NobingoCotninueClassic() { return engine::PlayerPrefs::GetInt("NobingoCotninueClassic", 0); }
void GameCoreClassic::NobingoCotninueClassic(int value) {
    engine::PlayerPrefs::SetInt("NobingoCotninueClassic", value);
    engine::PlayerPrefs::Save();
}

}  // namespace core
