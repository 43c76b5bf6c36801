#pragma once
// Rules of Fly To Sky: every card has one banned cell (a number that is never called) in each
// of its five columns, except that a card planned to win has one column without a banned cell
// whose five cells all carry planned balls. A card wins when one of its columns is fully daubed,
// so a card planned to lose cannot complete a column with the planned calls.
#include <string>
#include <vector>

#include "core/rules/GameCore.h"
#include "modes/frame/ModePlanning.h"

namespace modes {

class GameCoreFlyToSky : public core::GameCore {
public:
    static constexpr int kSide = 5;

    // The five column pattern names ("col0" .. "col4"), kept once however often the round is
    // prepared (the tips demo prepares a round on every loop).
    std::vector<std::string> colBingoPos;

    void PrepareCellBoard_Mode() override;
    void CalulateCardAndBallInfo() override;
    // The five numbers of a random column of card 0 and two more of its numbers, shuffled:
    // calling them all fills that column.
    std::vector<int> RebuildForTipsData(int ballsLength) override;
    // A copy of colBingoPos.
    std::vector<std::string> GetCanBingoType() override;

    // One card's plan: a banned cell in every column; a card planned to win frees one of those
    // columns and gets all five of its cells called.
    static ModeCardPlan PlanCard(bool plannedToWin);
};

}  // namespace modes
