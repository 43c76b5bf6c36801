/*
 * Draws the hidden layout of each card: where the player starts, where the hotel stands and which
 * cells are stones. RebuildCardData fills dictJJJ at random and RebuildForTipsData fills it for
 * the demo. Cards read it through GetOrderData, so one of the two has to run before a card sets
 * itself up.
 */
#include "modes/vegas/GameCoreVegas.h"

#include <algorithm>

#include "engine/Random.h"
#include "framework/helpers/ArrayHelper.h"
#include "framework/managers/Debuger.h"

namespace modes {

const std::vector<std::vector<int>>& GameCoreVegas::TipsLayouts() {
    static const std::vector<std::vector<int>> layouts{
        {0, 11, 1, 6, 7, 12},
        {5, 6, 7, 8, 13, 12, 17, 18, 19, 14},
        {20, 21, 16, 17, 12, 7, 2, 3, 4, 18},
        {10, 11, 12, 7, 8, 9, 14, 13},
    };
    return layouts;
}

void GameCoreVegas::PrepareCellBoard_Mode() {
    DefaultLightedNum() = 0;
    currentBingoLimitCount() = 1;
}

std::pair<int, int> GameCoreVegas::GetPos() { return {engine::Random::Range(0, 10), engine::Random::Range(15, 25)}; }

void GameCoreVegas::RebuildCardData() {
    dictJJJ.clear();
    for (int k = 0; k < static_cast<int>(cardDataList.size()); ++k) {
        // Range leaves out its upper bound, so this gives one position in 0 to 9 and one in 15 to
        // 24; the shuffle then decides which is the player.
        std::vector<int> list{engine::Random::Range(0, 10), engine::Random::Range(15, 25)};
        framework::ArrayHelper::UpSet(list);
        const int stones = engine::Random::Range(3, 6);
        for (int i = 0; i < stones; ++i) {
            // Redraws until the cell is free; at most seven of the 25 cells get taken, so one can
            // be found.
            int pos = engine::Random::Range(0, 25);
            while (std::find(list.begin(), list.end(), pos) != list.end()) pos = engine::Random::Range(0, 25);
            list.push_back(pos);
        }
        dictJJJ[k] = std::move(list);
    }
}

std::vector<int> GameCoreVegas::RebuildForTipsData(int) {
    dictJJJ.clear();
    const std::vector<int>& picked = framework::ArrayHelper::Random(TipsLayouts());
    framework::Debuger::Log("Vegas tips layout:" + framework::ArrayHelper::ListValueToString(picked, [](int p) { return std::to_string(p); }));
    dictJJJ[0] = {picked.front(), picked[picked.size() - 2], picked.back()};
    std::vector<int> balls;
    // Skips the player in front and the hotel and stone at the back: {0, 11, 1, 6, 7, 12} yields
    // the numbers at 11, 1 and 6.
    for (size_t i = 1; i + 2 < picked.size(); ++i) {
        const int pos = picked[i];
        if (const core::Cell* cell = GetCellData(0, pos % 5, pos / 5)) balls.push_back(cell->CellId);
    }
    framework::ArrayHelper::UpSet(balls);
    return balls;
}

std::vector<int> GameCoreVegas::DebugBingoCreatInfo() {
    std::vector<int> perCard = SelectBingoAmount(PlayCardNum());
    for (int& v : perCard) v = v != 0 ? 1 : 0;
    return perCard;
}

const std::vector<int>& GameCoreVegas::GetOrderData(int cardindex) const {
    static const std::vector<int> none;
    auto it = dictJJJ.find(cardindex);
    return it == dictJJJ.end() ? none : it->second;
}

}  // namespace modes
