/*
 * Plans each card's target hand, its ten poker cells and which of those cells the balls may call.
 * CalulateCardAndBallInfo does this in a callback given to ModePlanning and keeps the results in
 * two maps keyed by card index, which PokerItemsOf and TopItemOf read later. The draws use the
 * static rank pool, so PrepareCellBoard_Mode has to run first; with an empty pool GetRandPoker
 * deals an empty hand.
 */
#include "modes/gamblepoker/GameCoreGamblePoker.h"

#include <algorithm>
#include <array>

#include "core/planning/CardGroup.h"
#include "framework/helpers/ArrayHelper.h"
#include "modes/frame/ModePlanning.h"

namespace modes {

using framework::ArrayHelper;

// The enum value is the index into the table, so both must keep the same order.
std::string PokerTypeName(PokerType type) {
    static const std::array<const char*, 14> names{"None", "Ace",   "Two",   "Three", "Four", "Five", "Six",
                                                   "Seven", "Eight", "Night", "Ten",   "J",    "Q",    "K"};
    const int value = static_cast<int>(type);
    return value >= 0 && value < static_cast<int>(names.size()) ? names[static_cast<size_t>(value)] : "None";
}

void GameCoreGamblePoker::PrepareCellBoard_Mode() {
    DefaultLightedNum() = 0;
    currentBingoLimitCount() = 1;
    // The pool is static and outlives this object. Filling it again would put every rank in twice,
    // and GetRandPoker could then deal duplicates.
    if (PokersType.empty())
        for (int value = static_cast<int>(PokerType::Ace); value <= static_cast<int>(PokerType::K); ++value)
            PokersType.push_back(static_cast<PokerType>(value));
}

// Draws without replacement from a copy, so the shared pool stays whole. A count above the pool's
// 13 ranks returns just those 13.
std::vector<PokerType> GameCoreGamblePoker::GetRandPoker(int count) {
    std::vector<PokerType> pool = PokersType;
    std::vector<PokerType> drawn;
    for (int i = 0; i < count && !pool.empty(); ++i) {
        const PokerType rank = ArrayHelper::Random(pool);
        pool.erase(std::find(pool.begin(), pool.end(), rank));
        drawn.push_back(rank);
    }
    return drawn;
}

int GameCoreGamblePoker::CaluatePokerValue(const std::vector<PokerType>& caluateInfo) {
    int sum = 0;
    for (PokerType rank : caluateInfo) sum += static_cast<int>(rank);
    return sum;
}

// Decides rank by rank in the given order. With a limit of 20 and the ranks 9, 8, 5, 2, the 9 and
// 8 are kept (17), the 5 would make 22 and is banned, and the 2 is kept (19). A rank that hits the
// limit exactly is banned too.
std::vector<PokerType> GameCoreGamblePoker::BanPokerType(const std::vector<PokerType>& pokerTypes, int maxPokerValue,
                                                         bool) {
    std::vector<PokerType> banned;
    int kept = 0;
    for (PokerType rank : pokerTypes) {
        if (kept + static_cast<int>(rank) < maxPokerValue) kept += static_cast<int>(rank);
        else banned.push_back(rank);
    }
    return banned;
}

namespace {
// Draws a position of `free` and removes it.
int TakeRandomPosition(std::vector<int>& free) {
    const int pos = ArrayHelper::Random(free);
    free.erase(std::find(free.begin(), free.end(), pos));
    return pos;
}
}  // namespace

void GameCoreGamblePoker::CalulateCardAndBallInfo() {
    const auto clearPlans = [this] {
        dictPushPokerInfo.clear();
        dictTopItem.clear();
    };
    ModePlanning::PlanOwnCards(*this, clearPlans, [this](int k, bool plannedToWin) {
        std::vector<PokerItem>& items = dictPushPokerInfo[k];
        const std::vector<PokerType> top = GetRandPoker(kTargetCards);
        const int target = CaluatePokerValue(top);
        dictTopItem[k] = PokerTopItem{target, top};

        std::vector<PokerType> ranks = GetRandPoker(kPokerCells);
        std::vector<int> free = core::CardGroup::GetRandomChildPos(kPokerCells);
        ModeCardPlan plan;
        // Copied while `free` still holds all ten positions; the draws below empty it.
        plan.banItemPos = free;
        if (!plannedToWin) {
            // Ten distinct ranks sum to at least 55 and the target is at most 55, so a losing card
            // gets at least one banned rank. The ranks are distinct, so erasing by value removes
            // the right one.
            for (PokerType rank : BanPokerType(ranks, target)) {
                ranks.erase(std::find(ranks.begin(), ranks.end(), rank));
                const int pos = TakeRandomPosition(free);
                plan.banClickPos.push_back(pos);
                items.push_back({pos, rank});
            }
        }
        for (PokerType rank : ranks) {
            const int pos = TakeRandomPosition(free);
            plan.canClickPos.push_back(pos);
            items.push_back({pos, rank});
        }
        plan.topUpTo = 15;
        return plan;
    });
}

// Position 7 becomes 7 % 5 = 2 and 7 / 5 = 1. Cells that are not found are left out, so the list
// can be shorter than ten or empty.
std::vector<int> GameCoreGamblePoker::RebuildForTipsData(int) {
    std::vector<int> balls;
    for (const PokerItem& item : PokerItemsOf(0))
        if (const core::Cell* cell = GetCellData(0, item.cellPos % 5, item.cellPos / 5)) balls.push_back(cell->CellId);
    ArrayHelper::UpSet(balls);
    return balls;
}

// The reference points into the map and dies when the plans are cleared; a caller that keeps the
// items needs a copy.
const std::vector<GameCoreGamblePoker::PokerItem>& GameCoreGamblePoker::PokerItemsOf(int cardIndex) const {
    static const std::vector<PokerItem> none;
    auto it = dictPushPokerInfo.find(cardIndex);
    return it == dictPushPokerInfo.end() ? none : it->second;
}

const GameCoreGamblePoker::PokerTopItem& GameCoreGamblePoker::TopItemOf(int cardIndex) const {
    static const PokerTopItem none;
    auto it = dictTopItem.find(cardIndex);
    return it == dictTopItem.end() ? none : it->second;
}

}  // namespace modes
