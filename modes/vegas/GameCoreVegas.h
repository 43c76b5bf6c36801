#pragma once
// Rules of Vegas: the round core's classic planning of the cards (the centre daubed at build),
// plus per card a player in the top two rows, a hotel in the bottom two (or the other way round)
// and three to five stone cells.
#include <map>
#include <utility>
#include <vector>

#include "core/rules/GameCore.h"

namespace modes {

class GameCoreVegas : public core::GameCore {
public:
    // Card index -> [player, hotel, stone, stone, ...] (card positions).
    std::map<int, std::vector<int>> dictJJJ;

    // The four demo layouts: player, the cells of the way, hotel, stone.
    static const std::vector<std::vector<int>>& TipsLayouts();

    void PrepareCellBoard_Mode() override;
    void RebuildCardData() override;
    // Card 0 gets one of the demo layouts; returns the numbers of its way's cells, shuffled.
    std::vector<int> RebuildForTipsData(int ballsLength) override;
    std::vector<int> DebugBingoCreatInfo() override;

    // The card's list, or an empty one outside the round.
    const std::vector<int>& GetOrderData(int cardindex) const;
    // A random position of the top two rows and one of the bottom two.
    static std::pair<int, int> GetPos();
};

}  // namespace modes
