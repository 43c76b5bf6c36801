/*
 * Decides where a card's chips lie and what its slot machine may show. CalulateCardAndBallInfo
 * fills three maps keyed by card index: the chip cells, the machine and whether the card is
 * planned to win. Later GetEndLogo draws stops from that machine and corrects them against the
 * plan, and GetRewardInfo turns the centre line into a payout. Chip positions are numbered column
 * + row * 5.
 */
#include "modes/slotscell/GameCoreSlotsCell.h"

#include <algorithm>

#include "core/cards/Card.h"
#include "core/planning/CardGroup.h"
#include "engine/Random.h"
#include "framework/helpers/ArrayHelper.h"
#include "modes/frame/ModePlanning.h"

namespace modes {

void GameCoreSlotsCell::PrepareCellBoard_Mode() {
    DefaultLightedNum() = 0;
    currentBingoLimitCount() = 1;
}

std::vector<int> GameCoreSlotsCell::DrawChipPositions() {
    std::vector<int> left = core::CardGroup::GetRandomChildPos(25);
    std::vector<int> chips;
    // Draws without putting back, so no position comes up twice. Range excludes its upper bound
    // here, which keeps i a valid index; fewer than six positions are returned if the list runs
    // out.
    while (static_cast<int>(chips.size()) < kChipCells && !left.empty()) {
        const int i = engine::Random::Range(0, static_cast<int>(left.size()));
        chips.push_back(left[static_cast<size_t>(i)]);
        left.erase(left.begin() + i);
    }
    return chips;
}

void GameCoreSlotsCell::CalulateCardAndBallInfo() {
    ModePlanning::PlanOwnCards(
        *this,
        [this] {
            // All three maps are emptied together before the cards are planned, so no card keeps
            // chips, a machine or a plan from the last round.
            slotChipsPos.clear();
            SlotsDict.clear();
            SlotsDictPlanBingo.clear();
        },
        [this](int k, bool plannedToWin) {
            SlotsDictPlanBingo[k] = plannedToWin;
            slotChipsPos[k] = DrawChipPositions();
            SlotsDict[k] = Slots();
            ModeCardPlan plan;
            // The chip cells are handed to the planner as the cells that must be daubable; filling
            // up to 15 leaves room for nine others.
            plan.canClickPos = slotChipsPos[k];
            plan.topUpTo = kPlannedCells;
            return plan;
        });
}

const std::vector<int>& GameCoreSlotsCell::ChipsOf(int cardIndex) const {
    // Static, so that the reference returned for an unknown card stays valid after the call.
    static const std::vector<int> none;
    auto it = slotChipsPos.find(cardIndex);
    return it == slotChipsPos.end() ? none : it->second;
}

bool GameCoreSlotsCell::CheckSlotsChips(int cardIndex, int childPos) const {
    const std::vector<int>& chips = ChipsOf(cardIndex);
    return std::find(chips.begin(), chips.end(), childPos) != chips.end();
}

bool GameCoreSlotsCell::PlannedToWin(int cardIndex) const {
    auto it = SlotsDictPlanBingo.find(cardIndex);
    return it != SlotsDictPlanBingo.end() && it->second;
}

bool GameCoreSlotsCell::TipsSpinForcesWin() {
    if (debugTips.empty()) return false;
    const int n = debugTips[0];
    // Each call uses up one spin. Starting from 2, the calls return false, false, true; after that
    // the counter is negative and no further spin is forced.
    debugTips[0] = n - 1;
    return n == 0;
}

std::vector<StopList> GameCoreSlotsCell::GetEndLogo(int cardIndex, bool needBingo) {
    auto machine = SlotsDict.find(cardIndex);
    // A card without an entry gets stops from a machine built just for this call.
    std::vector<StopList> stops = machine == SlotsDict.end() ? Slots().GetStopId(needBingo) : machine->second.GetStopId(needBingo);
    const std::optional<SlotsPayout> paid = Slots::CaluateReward(Slots::CentreLine(stops));
    // Three sevens come up by chance in about (16/22)^3, or 38 percent, of random spins. On a card
    // not planned to win, the last reel's centre becomes a coin, and seven, seven, coin pays
    // nothing.
    if (paid && paid->rewardRewarType == data::ObjectType::JustBingo && !PlannedToWin(cardIndex))
        stops[2][Slots::kCentreEntry] = SlotIconType::Coin;
    // The demo counter is touched only when needBingo is false. Its forced spin comes after the
    // correction above and so overrides the plan.
    if (!needBingo && !TipsSpinForcesWin()) return stops;
    for (StopList& stop : stops) stop[Slots::kCentreEntry] = SlotIconType::Seven;
    return stops;
}

std::optional<SlotsPayout> GameCoreSlotsCell::GetRewardInfo(const std::vector<SlotIconType>& slotIconTypesCenter) const {
    return Slots::CaluateReward(slotIconTypesCenter);
}

std::vector<int> GameCoreSlotsCell::RebuildForTipsData(int) {
    std::vector<int> balls;
    // Position 13, for example, is column 13 % 5 = 3 and row 13 / 5 = 2.
    for (int pos : ChipsOf(0))
        if (const core::Cell* cell = GetCellData(0, pos % 5, pos / 5)) balls.push_back(cell->CellId);
    // Gives 2 or 3, so the third or fourth spin is the forced one.
    debugTips.push_back(engine::Random::Range(2, 4));
    core::Card* card = cardDataList.empty() ? nullptr : &cardDataList[0];
    // The limit on tries ends the loop even if the card keeps returning cells that are already
    // listed.
    for (int extra = 0, tries = 0; card && extra < kTipsExtraBalls && tries < 1000; ++tries) {
        const core::Cell* cell = card->GetRandomCell();
        if (!cell || std::find(balls.begin(), balls.end(), cell->CellId) != balls.end()) continue;
        balls.push_back(cell->CellId);
        ++extra;
    }
    framework::ArrayHelper::UpSet(balls);
    return balls;
}

}  // namespace modes
