#pragma once
// Rules of Yosemite Park: classic bingo with one bingo per card, on the round core's classic
// planning and pattern check.
#include <vector>

#include "core/rules/GameCore.h"

namespace modes {

class GameCoreYosemitePark : public core::GameCore {
public:
    // One bingo per card; one empty list of recorded patterns per card for the classic check.
    void PrepareCellBoard_Mode() override;
    // A full column of card 0, five more of its numbers and three numbers off it, shuffled.
    std::vector<int> RebuildForTipsData(int ballsLength) override;
    std::vector<int> DebugBingoCreatInfo() override;
};

}  // namespace modes
