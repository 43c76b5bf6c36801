/*
 * Deals the cards of a round around one shared ball plan, fixing beforehand which cards are meant
 * to win. SelectBingoAmount picks the winners; CardNumbers then lays out each card, through
 * PlaceWinnerPicks and its column check HasFreeRowUpFrom for a winner, and with a limited number
 * of planned balls for a loser. The tips demo works the other way round: it reads its balls back
 * from card 0, so the cards must be dealt first.
 */
#include "modes/worldtree/GameCoreWorldTree.h"

#include <algorithm>

#include "core/planning/ChannelBall.h"
#include "engine/Random.h"

namespace modes {

void GameCoreWorldTree::PrepareCellBoard_Mode() {
    DefaultLightedNum = 0;
    currentBingoLimitCount = 1;
}

void GameCoreWorldTree::CalulateCardAndBallInfo() {
    // A negative card count is taken as zero, which leaves no cards.
    const int n = std::max(0, PlayCardNum);
    core::CreatBallCardsInfo info(n);
    planCallBallList = info.GetBallList();
    cardDataList.clear();
    cardDataList.reserve(static_cast<size_t>(n));
    const std::vector<int> plan = SelectBingoAmount(n);
    for (int k = 0; k < n; ++k) {
        // A card past the end of the plan counts as a loser, and a nonzero amount as a winner.
        const bool win = k < static_cast<int>(plan.size()) && plan[static_cast<size_t>(k)] != 0;
        core::Card card(k);
        card.PrepareCellDataMode(CardNumbers(info, k, win), nullptr, nullptr);
        cardDataList.push_back(std::move(card));
    }
}

std::vector<int> GameCoreWorldTree::CardNumbers(core::CreatBallCardsInfo& info, int cardIndex, bool plannedToWin) const {
    if (plannedToWin) {
        // Gaps of two and passed-over picks can use the plan up before fifteen picks are placed,
        // which would leave a winner one growth short: such a draw is made again, and the last
        // try takes every next ball.
        for (int attempt = 1;; ++attempt) {
            // The group is made anew in each try, so the picks of a failed draw do not stay on the
            // card.
            core::CardGroup group;
            core::ChannelBall channel = info.getChannelBall();
            group.Creat25CellWithOutCallBall(channel);
            const bool last = attempt >= kPickTries;
            const size_t placed = PlaceWinnerPicks(group, planCallBallList, last ? 1 : 2).size();
            if (placed >= static_cast<size_t>(kWinnerPicks) || last) return group.CellNumberList();
        }
    }
    // The upper bound of Range is exclusive, hence the + 1 that lets fourteen come up.
    std::vector<int> positions = core::CardGroup::GetRandomChildPos(engine::Random::Range(kMinLoserCells, kMaxLoserCells + 1));
    return info.BuildCBD(cardIndex, positions, {}, 0).CellNumberList();
}

std::vector<int> GameCoreWorldTree::PlaceWinnerPicks(core::CardGroup& group, const std::vector<int>& plan, int maxGap) {
    std::vector<int> placed;
    int index = -1;
    for (int row = 4; row >= 0; --row)
        for (int i = 0; i < kPicksPerRow; ++i)
            while (true) {
                // From -1 with a gap of 1 or 2, the first pick is plan[0] or plan[1]. The index
                // only moves forward, so no entry of the plan is drawn twice.
                index += engine::Random::Range(1, std::max(1, maxGap) + 1);
                if (index >= static_cast<int>(plan.size())) return placed;
                const int ball = plan[static_cast<size_t>(index)];
                const int col = core::ChannelBall::GetColId(ball);
                if (!HasFreeRowUpFrom(group, col, row)) continue;
                group.PutCellNumberReduceColId(col, row, ball);
                placed.push_back(ball);
                break;
            }
    return placed;
}

bool GameCoreWorldTree::HasFreeRowUpFrom(const core::CardGroup& group, int col, int row) {
    if (col < 0 || col >= static_cast<int>(group.dictColCellData.size())) return false;
    const std::vector<core::CardItem>& items = group.dictColCellData[static_cast<size_t>(col)];
    if (row < 0 || row >= static_cast<int>(items.size())) return false;  // the group cannot take it there
    // For row 2 with picks on rows 2 and 1, a free row 0 still gives true; free rows 3 and 4 are
    // not looked at.
    for (int r = row; r >= 0; --r)
        if (items[static_cast<size_t>(r)].hitInfo != core::HitInfo::Changed) return true;
    return false;
}

std::vector<int> GameCoreWorldTree::GetRowCellId(const core::Card& card, int row, int keepLeft) {
    std::vector<int> numbers;
    for (int col = 0; col < 5; ++col)
        if (const core::Cell* cell = card.GetCell(col, row)) numbers.push_back(cell->CellId);
    // Erasing keeps the rest in column order: five numbers with keepLeft 3 lose two. A row that is
    // already short enough is returned whole.
    while (static_cast<int>(numbers.size()) > std::max(0, keepLeft))
        numbers.erase(numbers.begin() + engine::Random::Range(0, static_cast<int>(numbers.size())));
    return numbers;
}

std::vector<int> GameCoreWorldTree::RebuildForTipsData(int) {
    std::vector<int> balls;
    if (cardDataList.empty()) return balls;
    for (int row = 4; row >= 0; --row) {
        const std::vector<int> three = GetRowCellId(cardDataList.front(), row, kPicksPerRow);
        balls.insert(balls.end(), three.begin(), three.end());
    }
    return balls;
}

}  // namespace modes
