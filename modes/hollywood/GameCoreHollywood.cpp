/*
 * Draws six garment cells for a card and settles through the ball plan how many of them can be
 * daubed. The positions stay in dictCardPushItemPos, which the card reads through
 * GetPushWithCellId when it names its garments, so planning has to run before the card is set up.
 */
#include "modes/hollywood/GameCoreHollywood.h"

#include "core/cards/Card.h"
#include "core/planning/CardGroup.h"
#include "engine/Random.h"
#include "framework/helpers/ArrayHelper.h"
#include "modes/frame/ModePlanning.h"

namespace modes {

namespace {
constexpr int kDemoDecoys = 2;
}

void GameCoreHollywood::PrepareCellBoard_Mode() {
    DefaultLightedNum() = 0;
    currentBingoLimitCount() = 1;
}

void GameCoreHollywood::CalulateCardAndBallInfo() {
    dictCardPushItemPos.clear();
    ModePlanning::PlanOwnCards(*this, {}, [this](int k, bool plannedToWin) {
        // The upper bound is exclusive, so a losing card gets 3, 4 or 5. With 4, entries 0 to 3
        // can be called and entries 4 and 5 are banned, which leaves the card short of shoes and
        // shorts.
        const int callable = plannedToWin ? kGarments : engine::Random::Range(3, kGarments);
        const std::vector<int> positions = core::CardGroup::GetRandomChildPos(kGarments);
        dictCardPushItemPos[k] = positions;
        ModeCardPlan plan;
        plan.canClickPos.assign(positions.begin(), positions.begin() + callable);
        plan.banClickPos.assign(positions.begin() + callable, positions.end());
        return plan;
    });
}

std::vector<int> GameCoreHollywood::RebuildForTipsData(int) {
    dictCardPushItemPos.clear();
    std::vector<int> result;
    std::vector<core::Cell*> notMatch;
    const std::vector<core::Cell*> matched = ModePlanning::ShuffledPlannedCells(*this, 0, notMatch);
    // Card 0 gets an entry even if nothing matches. With fewer than six matches the list is
    // shorter, and the card drops kinds to fit it.
    std::vector<int>& garments = dictCardPushItemPos[0];
    for (size_t i = 0; i < matched.size() && i < static_cast<size_t>(kGarments); ++i) {
        garments.push_back(core::Card::GetGetSiblingIndex(matched[i]->Row, matched[i]->Col));
        result.push_back(matched[i]->CellId);
    }
    for (size_t i = 0; i < notMatch.size() && i < static_cast<size_t>(kDemoDecoys); ++i)
        result.push_back(notMatch[i]->CellId);
    framework::ArrayHelper::UpSet(result);
    return result;
}

std::vector<int> GameCoreHollywood::GetPushWithCellId(int cardIndex) const {
    const auto it = dictCardPushItemPos.find(cardIndex);
    return it == dictCardPushItemPos.end() ? std::vector<int>{} : it->second;
}

}  // namespace modes
