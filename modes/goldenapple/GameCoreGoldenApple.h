#pragma once
// Rules of Golden Apple: every card hides five kettle cells on drawn positions (the centre may be
// one). A card planned to win gets all five kettles on planned balls; a card planned to lose
// keeps one or two of them off the planned calls. The fourth watering wins, so a loser keeping
// four callable kettles can still win: that is the mode's rule, not a planning fault.
#include <map>
#include <vector>

#include "core/rules/GameCore.h"
#include "modes/frame/ModePlanning.h"

namespace modes {

class GameCoreGoldenApple : public core::GameCore {
public:
    static constexpr int kKettles = 5;

    // Card index -> its five kettle positions; made anew by every planning.
    std::map<int, std::vector<int>> dictKettlePos;

    void PrepareCellBoard_Mode() override;
    void CalulateCardAndBallInfo() override;
    // Card 0's five kettles and three more of its cells: their numbers, shuffled. Calling them
    // all waters the tree four times and wins.
    std::vector<int> RebuildForTipsData(int ballsLength) override;

    // The card's kettle positions (empty for a card without a plan).
    const std::vector<int>& KettlesOf(int cardIndex) const;
    // One card's plan from its kettles: all called for a winner; a loser bans one or two,
    // picked at random.
    static ModeCardPlan PlanCard(const std::vector<int>& kettles, bool plannedToWin);
};

}  // namespace modes
