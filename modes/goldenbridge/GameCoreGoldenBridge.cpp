/*
 * Plans where the arrows of each Golden Bridge card lie and which cells get callable numbers. For
 * each card the shared planner asks for, a direction sequence is drawn, laid on the first of a set
 * of random positions and stored by card index, while the whole set goes back to the planner.
 * Cards later read their arrows through GetDirIconType. The tips round bypasses the drawing and
 * lays a fixed sequence on card 0.
 */
#include "modes/goldenbridge/GameCoreGoldenBridge.h"

#include <string>

#include "core/cards/Card.h"
#include "core/planning/CardGroup.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/helpers/ArrayHelper.h"
#include "modes/frame/ModePlanning.h"

namespace modes {

void GameCoreGoldenBridge::PrepareCellBoard_Mode() {
    DefaultLightedNum() = 0;
    currentBingoLimitCount() = 1;
}

int GameCoreGoldenBridge::MoveOf(DirIconType dir) {
    switch (dir) {
        case DirIconType::UP: return 3;
        case DirIconType::DOWN: return -2;
        case DirIconType::None: break;
    }
    return 0;
}

int GameCoreGoldenBridge::CalueteStep(const std::vector<DirIconType>& thisRound, DirIconType newDirIconType) {
    int sum = MoveOf(newDirIconType);
    for (DirIconType dir : thisRound) sum += MoveOf(dir);
    return sum;
}

// The upper bounds are inclusive and r starts at 0, so of 100 values a planned winner has 81 for
// UP, 15 for DOWN and 4 for None; a planned loser has 51, 30 and 19.
DirIconType GameCoreGoldenBridge::DirOfDraw(int r, bool bingo) {
    if (bingo) return r <= 80 ? DirIconType::UP : r <= 95 ? DirIconType::DOWN : DirIconType::None;
    return r <= 50 ? DirIconType::UP : r <= 80 ? DirIconType::DOWN : DirIconType::None;
}

DirIconType GameCoreGoldenBridge::GetRandomItem(bool bingo) { return DirOfDraw(engine::Random::Range(0, 100), bingo); }

// Each candidate is tested against the sum of the whole plan before it is added. A winner drawing
// UP four times runs through 3, 6 and 9, and the fourth UP makes 12, is kept and ends the plan. A
// loser at 9 drops that same UP and draws again. Dropped draws still count towards kMaxDraws.
std::vector<DirIconType> GameCoreGoldenBridge::GetDirPlan(bool canBingo) {
    std::vector<DirIconType> plan;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const DirIconType dir = GetRandomItem(canBingo);
        if (CalueteStep(plan, dir) < kTopStep) {
            plan.push_back(dir);
            continue;
        }
        if (canBingo) {
            plan.push_back(dir);
            break;
        }
        // A loser drops the draw that would reach the top and goes on while its plan is short.
        if (plan.size() > 5) break;
    }
    engine::Log::Info(std::string("  -------------------        canBingo: ") + (canBingo ? "True" : "False") +
                      "  newSetRe: " + std::to_string(CalueteStep(plan, DirIconType::None)) +
                      "  dirIconTypes: " + std::to_string(plan.size()));
    return plan;
}

const std::map<int, DirIconType>& GameCoreGoldenBridge::GetDirIconType(int cardIndex) const {
    // One shared empty map gives an unknown card something to refer to. The reference for a known
    // card points into the stored plan, which the next planning clears, so a caller that needs it
    // longer must copy it.
    static const std::map<int, DirIconType> kNone;
    const auto it = cardWithDirIconTypeOrder.find(cardIndex);
    return it != cardWithDirIconTypeOrder.end() ? it->second : kNone;
}

void GameCoreGoldenBridge::CalulateCardAndBallInfo() {
    // Arrows of the previous round would otherwise remain on cards that are not planned again.
    cardWithDirIconTypeOrder.clear();
    ModePlanning::PlanOwnCards(*this, {}, [this](int k, bool plannedToWin) {
        const std::vector<DirIconType> plan = GetDirPlan(plannedToWin);
        // The upper bound of Range is exclusive: a plan of 4 arrows gets 10 to 13 positions.
        const int count = static_cast<int>(plan.size()) + engine::Random::Range(6, 10);
        const std::vector<int> positions = core::CardGroup::GetRandomChildPos(count);
        std::map<int, DirIconType>& cells = cardWithDirIconTypeOrder[k];
        // Arrows take the first positions in the order they were drawn; the positions after them
        // stay plain. None entries are stored too, and the card treats them like plain cells.
        for (size_t i = 0; i < plan.size() && i < positions.size(); ++i) cells[positions[i]] = plan[i];
        ModeCardPlan cardPlan;
        cardPlan.canClickPos = positions;
        cardPlan.topUpTo = 15;
        return cardPlan;
    });
}

std::vector<int> GameCoreGoldenBridge::RebuildForTipsData(int) {
    static const DirIconType kDemo[] = {DirIconType::UP, DirIconType::DOWN, DirIconType::None,
                                        DirIconType::UP, DirIconType::UP,   DirIconType::DOWN,
                                        DirIconType::UP, DirIconType::UP,   DirIconType::UP};
    constexpr int kDemoCells = static_cast<int>(sizeof(kDemo) / sizeof(kDemo[0]));
    cardWithDirIconTypeOrder.clear();
    std::map<int, DirIconType>& cells = cardWithDirIconTypeOrder[0];
    std::vector<int> result;
    const std::vector<int> positions = core::CardGroup::GetRandomChildPos(kDemoCells);
    const std::vector<int>* numbers = cardDataList.empty() ? nullptr : &cardDataList.front()._cellNumberList;
    // The arrow is stored even when the card has no number for that position; only the returned
    // list then gets shorter.
    for (int i = 0; i < kDemoCells && i < static_cast<int>(positions.size()); ++i) {
        const int pos = positions[static_cast<size_t>(i)];
        cells[pos] = kDemo[i];
        if (numbers && pos < static_cast<int>(numbers->size())) result.push_back((*numbers)[static_cast<size_t>(pos)]);
    }
    // The shuffle separates the calling order from the order of the demo sequence, so the climb
    // need not follow it.
    framework::ArrayHelper::UpSet(result);
    return result;
}

std::vector<int> GameCoreGoldenBridge::DebugBingoCreatInfo() {
    // Entries are reduced to 0 or 1 in place. The plan drawn for each card leaves only its log
    // line behind and uses up random draws.
    std::vector<int> plan = SelectBingoAmount(PlayCardNum());
    for (int& entry : plan) {
        entry = entry != 0 ? 1 : 0;
        GetDirPlan(entry != 0);
    }
    return plan;
}

}  // namespace modes
