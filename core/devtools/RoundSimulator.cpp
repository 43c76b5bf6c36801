/*
 * Runs a round without any display: a rules object is built, its cards are indexed by number, and
 * each ball drawn from it is marked through that index until none is left. The rules object holds
 * the round's state throughout; only the index is kept here. Payment comes after the last ball,
 * and the outcome is read from the rules object after that.
 */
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

void RoundSimulator::FindNumberPlaces(const GameCore& core, NumberPlaces& places) {
    // The numbers do not change during a logically played round, so each card is read once
    // instead of on every call.
    places.resize(core.cardDataList.size());
    for (size_t i = 0; i < core.cardDataList.size(); ++i) {
        places[i].fill(0);
        const Card& card = core.cardDataList[i];
        for (size_t r = 0; r < card.cellsData.size() && r < 5; ++r)
            for (size_t c = 0; c < card.cellsData[r].size() && c < 5; ++c)
                if (const int number = card.cellsData[r][c].CellId; number >= 0 && number <= 75)
                    places[i][static_cast<size_t>(number)] |= 1u << (c + r * 5);
    }
}

// `places` must come from FindNumberPlaces on the same cards, because its bits index cellsData
// without a further bounds check.
void RoundSimulator::DaubOnOpenCards(GameCore& core, const NumberPlaces& places, int ball) {
    if (ball < 1 || ball > 75) return;
    for (size_t i = 0; i < core.cardDataList.size(); ++i) {
        Card& card = core.cardDataList[i];
        // `places` goes by position in cardDataList, while the rules object is asked by cardIndex;
        // the two must not be swapped.
        const int index = card.cardIndex;
        if (core.IsHitBingoCardLimit(index)) continue;
        bool daubed = false;
        // Each pass clears the lowest set bit, so a number held by several cells daubs them all:
        // bits 1 and 4 give p = 1, then p = 4.
        for (uint32_t bits = places[i][static_cast<size_t>(ball)]; bits != 0; bits &= bits - 1) {
            const int p = __builtin_ctz(bits);
            Cell& cell = card.cellsData[static_cast<size_t>(p / 5)][static_cast<size_t>(p % 5)];
            if (!cell.Lighten && !cell.banSelectInMode) {
                cell.Lighten = true;
                daubed = true;
            }
        }
        if (!daubed) continue;
        // Patterns are checked once per card after all its cells are daubed; each new one is then
        // reported singly until the limit check returns true.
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
    // FindNumberPlaces overwrites every entry, so nothing carries over from the previous round.
    thread_local NumberPlaces places;  // reused from round to round
    FindNumberPlaces(core, places);
    while (core.HatchBallLeftNum() > 0) {
        const int ball = core.HatchBallData();
        if (ball > 0) DaubOnOpenCards(core, places, ball);
    }
    outcome.ballsCalled = static_cast<int>(core.calledBallList.size());
    // Must run before the chips are read below.
    core.SummaryTheRound();
    outcome.chips = core.gameGotItem ? core.gameGotItem->GotChips : 0;
    for (const Card& card : core.cardDataList) outcome.bingos.push_back(core.GetBingoCount(card.cardIndex));
    return outcome;
}

}  // namespace core
