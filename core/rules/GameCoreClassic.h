#pragma once
// The rules of a classic round: the base planning, the tutorial's fixed plan, and the choice of
// the pattern that a forced bingo completes.
#include <optional>
#include <string>
#include <vector>

#include "core/rules/GameCore.h"

namespace core {

class GameCoreClassic : public GameCore {
public:
    std::vector<int> SelectBingoAmount(int cardCount, const std::vector<int>* selectCardBingo = nullptr) override;
    // While the tutorial's in-round step is due, the plan becomes card 0's numbers of column 2,
    // rows 0, 1, 3 and 4: the tutorial round completes the middle column.
    void RebuildCardData() override;
    // The planned bingos per card, unchanged.
    std::vector<int> DebugBingoCreatInfo() override;

    // A pattern not yet counted whose completion adds exactly one complete pattern, else a
    // random open one; nothing when every pattern is counted.
    std::optional<std::string> GetCurrentNotBingoStringWithClassic(int cardIndex);
    // How many classic patterns are complete in a grid of daub flags [row][col].
    int CheckBingoCountLocal(const std::vector<std::vector<bool>>& lightenBuff);

    static int NobingoCotninueClassic();
    static void NobingoCotninueClassic(int value);
};

}  // namespace core
