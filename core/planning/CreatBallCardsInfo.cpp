/*
 * Draws one set of planned balls per round and lets every card use it. Reset draws the balls and
 * prepares the groups, and has to run before BuildCBD, which looks its card up in buildCardGrops.
 * BuildCBD works on a fresh copy of the plan in pool_, so a ball can appear on several cards but
 * is used up within one card.
 */
#include "core/planning/CreatBallCardsInfo.h"

#include <algorithm>
#include <string>

#include "core/planning/CreateBallController.h"
#include "framework/helpers/ArrayHelper.h"
#include "core/devtools/LogColour.h"
#include "framework/managers/Debuger.h"

namespace core {

using framework::ArrayHelper;
using framework::Debuger;

CreatBallCardsInfo::CreatBallCardsInfo(int cardAmount) { Reset(cardAmount); }

void CreatBallCardsInfo::Reset(int cardAmount) {
    CreateBallController::CrateBalls(channelBall);
    const auto cards = static_cast<size_t>(std::max(0, cardAmount));
    // Only groups that survive the resize need a Reset; added ones are newly constructed. Going
    // from 4 cards to 2 resets two groups and drops the others.
    for (size_t i = 0; i < std::min(cards, buildCardGrops.size()); ++i) buildCardGrops[i].Reset();
    buildCardGrops.resize(cards);
    // Comes after the draw because the cells are built against this round's channelBall.
    for (auto& group : buildCardGrops) group.Creat25CellWithOutCallBall(channelBall);
}

std::vector<int> CreatBallCardsInfo::GetBallList() const {
    std::vector<int> balls = channelBall.GetBallList();
    ArrayHelper::UpSet(balls);
    return balls;
}

void CreatBallCardsInfo::TopUpWithFreePositions(const CardGroup& group, std::vector<int>& canClickPos,
                                                const std::vector<int>& banPosClickPos, int otherSelfClickPos) {
    std::vector<int>& free = freeScratch_;
    group.GetAllIdlePos(free);
    ArrayHelper::Remove(free, canClickPos);
    ArrayHelper::Remove(free, banPosClickPos);
    ArrayHelper::UpSet(free);
    // With 5 positions given and 8 wanted, up to 3 are added; if fewer are free, all of them are
    // taken.
    const int wanted = otherSelfClickPos - static_cast<int>(canClickPos.size());
    const size_t take = std::min(free.size(), static_cast<size_t>(std::max(0, wanted)));
    canClickPos.insert(canClickPos.end(), free.begin(), free.begin() + static_cast<std::ptrdiff_t>(take));
}

void CreatBallCardsInfo::RefillPool() {
    for (auto& column : pool_) column.clear();
    // Copies the lists, so emptying the pool leaves the plan whole for the next card. Balls filed
    // under column -1 are left out.
    for (const auto& [col, balls] : channelBall.dictColWithBalls)
        if (col >= 0 && col < static_cast<int>(pool_.size())) pool_[static_cast<size_t>(col)] = balls;
}

CardGroup& CreatBallCardsInfo::BuildCBD(int cardIndex, std::vector<int>& canClickPos,
                                        const std::vector<int>& banPosClickPos, int otherSelfClickPos) {
    CardGroup& group = buildCardGrops.at(static_cast<size_t>(cardIndex));
    RefillPool();
    if (static_cast<int>(canClickPos.size()) < otherSelfClickPos)
        TopUpWithFreePositions(group, canClickPos, banPosClickPos, otherSelfClickPos);

    for (int p : canClickPos) {
        const int column = p % 5;
        const int row = p / 5;
        // Position 13 is column 3, row 2. A negative remainder cannot index the pool, so it is
        // sent to the empty list and ends in the log branch below.
        std::vector<int>& balls = column >= 0 ? pool_[static_cast<size_t>(column)] : noBalls_;
        if (balls.empty()) {
            Debuger::Log("Fill Faild  CardIndex: " + std::to_string(cardIndex) + " col:" + std::to_string(column) +
                             " row:" + std::to_string(row) + " canSelectCellNum:" + std::to_string(balls.size()),
                         kLogRed);
            continue;
        }
        const int ball = ArrayHelper::Random(balls);
        // Removing the ball keeps it from being drawn again for another position of this card.
        balls.erase(std::find(balls.begin(), balls.end(), ball));
        group.PutCellNumber(column, row, ball);
        // Reached only when a ball was placed, so CanClickId can be shorter than canClickPos,
        // which keeps the failed positions.
        group.CanClickId.push_back(p);
    }
    return group;
}

}  // namespace core
