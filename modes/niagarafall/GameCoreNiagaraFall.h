#pragma once
// Rules of Niagara Fall: the round core's classic planning of the cards (patterns, banned cells,
// the centre daubed at build) and nothing of its own. Whether a card wins depends on where its
// numbers fall in the call order: five consecutive ball events on the card, then a daub.
#include <vector>

#include "core/rules/GameCore.h"

namespace modes {

class GameCoreNiagaraFall : public core::GameCore {
public:
    void PrepareCellBoard_Mode() override;
    // Card data is the classic planning's; nothing to add.
    void RebuildCardData() override {}
    // Two numbers of card 0, a number off the card, then five more of card 0: the miss starts
    // the run that the seventh ball completes.
    std::vector<int> RebuildForTipsData(int ballsLength) override;
    std::vector<int> DebugBingoCreatInfo() override;
};

}  // namespace modes
