/*
 * Sets the board defaults of the mode and scripts the ball lists for the tips demo and the debug
 * bingos.
 */
#include "modes/niagarafall/GameCoreNiagaraFall.h"

#include <algorithm>

#include "core/cards/BoardNumbers.h"
#include "engine/Random.h"
#include "framework/helpers/ArrayHelper.h"

namespace modes {

void GameCoreNiagaraFall::PrepareCellBoard_Mode() {
    DefaultLightedNum() = 0;
    currentBingoLimitCount() = 1;
}

std::vector<int> GameCoreNiagaraFall::RebuildForTipsData(int) {
    std::vector<int> onCard;
    for (int pos = 0; pos < 25; ++pos)
        if (const core::Cell* cell = GetCellData(0, pos % 5, pos / 5)) onCard.push_back(cell->CellId);
    // The list below uses seven different entries of the card, so a shorter card gives no demo at
    // all.
    if (onCard.size() < 7) return {};
    framework::ArrayHelper::UpSet(onCard);
    std::vector<int> offCard;
    for (int number = 1; number <= 75; ++number)
        if (std::find(onCard.begin(), onCard.end(), number) == onCard.end()) offCard.push_back(number);
    if (offCard.empty()) return {};
    const int miss = offCard[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(offCard.size())))];
    // The run grows to 2, the miss restarts it at 1, and the next four numbers bring it to 5 on
    // the seventh ball; the eighth is spare.
    return {onCard[0], onCard[1], miss, onCard[2], onCard[3], onCard[4], onCard[5], onCard[6]};
}

std::vector<int> GameCoreNiagaraFall::DebugBingoCreatInfo() {
    std::vector<int> perCard = SelectBingoAmount(PlayCardNum());
    // A card wins at most once here, so amounts such as 2, 0, 1 become 1, 0, 1.
    for (int& v : perCard) v = v != 0 ? 1 : 0;
    return perCard;
}

}  // namespace modes
