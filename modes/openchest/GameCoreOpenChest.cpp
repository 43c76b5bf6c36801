/*
 * Deals each card's keys and splits them into cells that get planned balls and cells that do not,
 * in a planning callback run for card k. The positions kept in dictOfCellKeysPos are what
 * GetKeyPos later hands out, so planning must run before a card or the demo asks for them.
 */
#include "modes/openchest/GameCoreOpenChest.h"

#include "core/cards/Card.h"
#include "core/planning/CardGroup.h"
#include "engine/Random.h"
#include "framework/helpers/ArrayHelper.h"
#include "modes/frame/ModePlanning.h"

namespace modes {

void GameCoreOpenChest::PrepareCellBoard_Mode() {
    DefaultLightedNum() = 0;
    currentBingoLimitCount() = 1;
}

int GameCoreOpenChest::CallableKeys(bool plannedToWin) {
    return plannedToWin ? kKeyCount : engine::Random::Range(3, 5);
}

void GameCoreOpenChest::CalulateCardAndBallInfo() {
    ModePlanning::PlanOwnCards(*this, [this] { dictOfCellKeysPos.clear(); }, [this](int k, bool plannedToWin) {
        const std::vector<int> keys = core::CardGroup::GetRandomChildPos(kKeyCount);
        dictOfCellKeysPos[k] = keys;
        const int callable = CallableKeys(plannedToWin);
        ModeCardPlan plan;
        // A losing card misses its highest keys: with callable 3, keys 1 to 3 get planned balls
        // and keys 4 and 5 are banned.
        plan.canClickPos.assign(keys.begin(), keys.begin() + callable);
        plan.banClickPos.assign(keys.begin() + callable, keys.end());
        plan.topUpTo = 15;
        return plan;
    });
}

std::vector<int> GameCoreOpenChest::RebuildForTipsData(int) {
    std::vector<int> balls;
    // Column first, then row: position 13 reads cell (3, 2).
    for (int pos : GetKeyPos(0))
        if (const core::Cell* cell = GetCellData(0, pos % 5, pos / 5)) balls.push_back(cell->CellId);
    const int c = engine::Random::Range(1, 4);
    if (const core::Cell* cell = GetCellData(0, c, c)) balls.push_back(cell->CellId);
    framework::ArrayHelper::UpSet(balls);
    return balls;
}

std::vector<int> GameCoreOpenChest::GetKeyPos(int cardindex) const {
    auto it = dictOfCellKeysPos.find(cardindex);
    return it == dictOfCellKeysPos.end() ? std::vector<int>{} : it->second;
}

}  // namespace modes
