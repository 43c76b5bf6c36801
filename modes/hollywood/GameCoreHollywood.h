#pragma once
// Rules of Hollywood: six cells of every card hold one garment each (hair, glasses, jacket,
// purse, shoes, shorts, in that order of the drawn positions; the centre may be one). A card
// planned to win gets all six on planned balls; a card planned to lose only three to five, the
// others on numbers that the plan never calls. The planner's answer per card is the base's
// DebugBingoCreatInfo (1 for a planned winner, else 0).
#include <map>
#include <vector>

#include "core/rules/GameCore.h"

namespace modes {

class GameCoreHollywood : public core::GameCore {
public:
    static constexpr int kGarments = 6;

    // Card index -> its six garment positions; entry i holds the garment of kind i.
    std::map<int, std::vector<int>> dictCardPushItemPos;

    void PrepareCellBoard_Mode() override;
    void CalulateCardAndBallInfo() override;
    // Card 0's garments move to six cells with planned numbers; returns those six numbers and
    // up to two numbers of cells without a garment, shuffled.
    std::vector<int> RebuildForTipsData(int ballsLength) override;

    // The card's garment positions (empty for a card without a plan).
    std::vector<int> GetPushWithCellId(int cardIndex) const;
};

}  // namespace modes
