#pragma once
// Rules of West Cowboy: every card has five target cells on drawn positions (the centre may be
// one). A card planned to win gets all five on planned balls; a card planned to lose only three
// or four, the others on numbers that are never called.
#include <map>
#include <vector>

#include "core/rules/GameCore.h"

namespace modes {

class GameCoreWestCowboy : public core::GameCore {
public:
    static constexpr int kTargets = 5;

    std::map<int, int> dictCardWithLassoCounter;               // throws completed per card
    std::map<int, std::vector<int>> dictCardWithCellHadLasso;  // the card's target positions
    std::map<int, std::vector<int>> dictCardWithCellNoLasso;   // kept empty

    void PrepareCellBoard_Mode() override;
    void CalulateCardAndBallInfo() override;
    void RebuildCardData() override {}
    // Card 0's targets become five of its planned cells; returns their numbers and up to three
    // unplanned ones, shuffled.
    std::vector<int> RebuildForTipsData(int ballsLength) override;
    // 1 per card planned to win, else 0.
    std::vector<int> DebugBingoCreatInfo() override;

    // The card's target positions, or an empty list outside the round.
    const std::vector<int>& TargetsOf(int cardIndex) const;

private:
    void ClearMaps();
};

}  // namespace modes
