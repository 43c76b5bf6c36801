#pragma once
// Rules of Fireworks City: the first column of a card whose five cells are all daubed launches
// the card's rocket and wins. There is no free centre. Every column gets one cell that the plan
// never calls; a card planned to win has that cell taken back in one column, whose five cells
// then all carry planned numbers. A card planned to lose cannot complete a column with the
// planned calls (only with calls beyond the plan).
#include <vector>

#include "core/rules/GameCore.h"

namespace modes {

class GameCoreFireworksCity : public core::GameCore {
public:
    static constexpr int kDemoExtraBalls = 2;
    static constexpr int kMaxDemoDraws = 1000;

    void PrepareCellBoard_Mode() override;
    void CalulateCardAndBallInfo() override;
    // The five numbers of a random column of card 0 and two more of its numbers, shuffled.
    std::vector<int> RebuildForTipsData(int ballsLength) override;
    // 1 per card planned to win, else 0.
    std::vector<int> DebugBingoCreatInfo() override;

    // One drawn row per column: the positions that get no planned number.
    static std::vector<int> DrawBannedPerColumn();
};

}  // namespace modes
