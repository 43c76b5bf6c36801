#include "core/devtools/RoundSimulator.h"

#include "core/rules/GameCoreFactory.h"

namespace core {

using data::GameMode;

std::optional<RoundSimulator::Outcome> RoundSimulator::PlayRound(GameMode mode) {
    auto core = GameCoreFactory::CreateForMode(mode);
    if (!core) return std::nullopt;
    core->InitCore();
    core->PrepareCellBoard_Mode();
    core->CreatCardCallBallData();
    return PlayBuiltRound(*core);
}

void RoundSimulator::DaubOnOpenCards(GameCore& core, int ball) {
    for (Card& card : core.cardDataList) {
        const int index = card.cardIndex;
        if (core.IsHitBingoCardLimit(index)) continue;
        bool daubed = false;
        for (auto& line : card.cellsData)
            for (Cell& cell : line)
                if (cell.CellId == ball && !cell.Lighten && !cell.banSelectInMode) {
                    cell.Lighten = true;
                    daubed = true;
                }
        if (!daubed) continue;
        const int newPatterns = core.CheckNewBingoWithClassic(index);
        for (int k = 0; k < newPatterns; ++k)
            if (core.CheckHitBingoLimit(index, false, true)) break;
        // The bingo banner is not shown, so a locked card is finished at once.
        if (core.IsHitBingoCardLimit(index)) core.UpdateShortEndWithBingoOver(index);
    }
}

RoundSimulator::Outcome RoundSimulator::PlayBuiltRound(GameCore& core) {
    Outcome outcome;
    outcome.planned = core.plannedBingoAmount;
    while (core.HatchBallLeftNum() > 0) {
        const int ball = core.HatchBallData();
        if (ball > 0) DaubOnOpenCards(core, ball);
    }
    outcome.ballsCalled = static_cast<int>(core.calledBallList.size());
    core.SummaryTheRound();
    outcome.chips = core.gameGotItem ? core.gameGotItem->GotChips : 0;
    for (const Card& card : core.cardDataList) outcome.bingos.push_back(core.GetBingoCount(card.cardIndex));
    return outcome;
}

}  // namespace core
