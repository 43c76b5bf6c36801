/*
 * Keeps two independent groupings of balls by column. CreatBalls and RefillBalls fill
 * dictColWithBalls, which GetColBalls and the parameterless GetBallList read; the five channel
 * lists are filled by ResetWithBoardModel and Add and trimmed by Remove, RemoveItem and
 * DistinctTotal. RefillBalls empties both groupings before it loads a round, while CreatBalls adds
 * to what is there. DealColBalance only computes how many balls each channel should still get and
 * leaves the adding to its caller.
 */
#include "core/planning/ChannelBall.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "core/cards/BoardNumbers.h"
#include "core/rules/GameCore.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/helpers/RandTools.h"

namespace core {

using framework::RandTools;

int ChannelBall::GetColId(int ballNumber) {
    if (ballNumber < 1 || ballNumber > kHighestBall) return -1;
    // Shifting by one first keeps a column's last ball in it: 15 gives 14 / 15 = 0, 16 gives 15 /
    // 15 = 1 and 75 gives 74 / 15 = 4.
    return (ballNumber - 1) / kBallsPerColumn;
}

void ChannelBall::CreatBalls(const std::vector<int>& ballNumber) {
    for (int ball : ballNumber) {
        const int col = GetColId(ball);
        auto it = std::find_if(dictColWithBalls.begin(), dictColWithBalls.end(),
                               [col](const auto& entry) { return entry.first == col; });
        if (it == dictColWithBalls.end()) {
            dictColWithBalls.emplace_back(col, std::vector<int>{});
            it = std::prev(dictColWithBalls.end());
        }
        it->second.push_back(ball);
    }
}

void ChannelBall::RefillBalls(const std::vector<int>& ballNumber) {
    for (auto* list : {&b, &ii, &n, &g, &o, &everyColPlanCount, &scratch_}) list->clear();
    // The columns in first-use order (GetColId gives -1 to 4, so at most six of them).
    std::array<int, 6> order{};
    // Limits the search to the filled part of order; its unused zeros would otherwise pass for
    // column 0.
    size_t columns = 0;
    for (int ball : ballNumber) {
        const int col = GetColId(ball);
        if (std::find(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(columns), col) ==
            order.begin() + static_cast<std::ptrdiff_t>(columns))
            order[columns++] = col;
    }
    // Entries are relabelled and cleared instead of rebuilt, so the surviving inner vectors keep
    // their capacity. Every column found above has its entry before the second pass hands out the
    // balls.
    dictColWithBalls.resize(columns);
    for (size_t i = 0; i < columns; ++i) {
        dictColWithBalls[i].first = order[i];
        dictColWithBalls[i].second.clear();
    }
    for (int ball : ballNumber) {
        const int col = GetColId(ball);
        for (auto& [column, balls] : dictColWithBalls)
            if (column == col) {
                balls.push_back(ball);
                break;
            }
    }
}

std::vector<int>& ChannelBall::GetColBalls(int colId) {
    for (auto& [col, balls] : dictColWithBalls)
        if (col == colId) return balls;
    engine::Log::Error("ChannelBall: no planned balls for column " + std::to_string(colId));
    // The empty entry stays, so a second request for this column finds it and logs nothing.
    // Growing the outer vector can move its entries, which invalidates references returned
    // earlier.
    dictColWithBalls.emplace_back(colId, std::vector<int>{});
    return dictColWithBalls.back().second;
}

std::vector<int> ChannelBall::GetBallList() const {
    std::vector<int> all;
    for (const auto& entry : dictColWithBalls) all.insert(all.end(), entry.second.begin(), entry.second.end());
    return all;
}

std::vector<int>* ChannelBall::Channel(int channelIndex) {
    switch (channelIndex) {
        case 0: return &b;
        case 1: return &ii;
        case 2: return &n;
        case 3: return &g;
        case 4: return &o;
        default: return nullptr;
    }
}

const std::vector<int>* ChannelBall::Channel(int channelIndex) const {
    return const_cast<ChannelBall*>(this)->Channel(channelIndex);
}

void ChannelBall::ResetWithBoardModel() {
    for (int c = 0; c < kCardSide; ++c) {
        auto& list = *Channel(c);
        list.resize(kBallsPerColumn);
        // Column 2, for example, starts at 2 x 15 + 1 and gets 31 to 45; whatever the list held
        // before is overwritten.
        std::iota(list.begin(), list.end(), c * kBallsPerColumn + 1);
    }
}

std::vector<int>& ChannelBall::GetBallList(int channelIndex) {
    if (auto* list = Channel(channelIndex)) return *list;
    // Cleared on each use because an earlier caller may have written into the returned list.
    scratch_.clear();
    return scratch_;
}

void ChannelBall::Add(int channelIndex, int ball) {
    if (auto* list = Channel(channelIndex)) list->push_back(ball);
}

void ChannelBall::Add(int channelIndex, const std::vector<int>& balls) {
    if (auto* list = Channel(channelIndex)) list->insert(list->end(), balls.begin(), balls.end());
}

void ChannelBall::Remove(const ChannelBall& other) {
    for (int c = 0; c < 5; ++c) {
        auto& mine = *Channel(c);
        for (int x : *other.Channel(c)) {
            // One erase per element of other: {3, 3, 7} minus {3} leaves {3, 7}. A number missing
            // from this list is skipped.
            auto it = std::find(mine.begin(), mine.end(), x);
            if (it != mine.end()) mine.erase(it);
        }
    }
}

void ChannelBall::DistinctTotal() {
    for (int c = 0; c < 5; ++c) {
        auto& list = *Channel(c);
        std::vector<int> kept;
        for (int x : list)
            if (std::find(kept.begin(), kept.end(), x) == kept.end()) kept.push_back(x);
        list = std::move(kept);
    }
}

std::vector<int> ChannelBall::GetTotalAmount() const {
    std::vector<int> all;
    for (int c = 0; c < 5; ++c)
        for (int x : *Channel(c))
            if (x != 0) all.push_back(x);
    return all;
}

void ChannelBall::RemoveItem(int item) {
    auto& list = *Channel(GameCore::GetBingoIndex(item));
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

int ChannelBall::AcceptDealNum(int chennel, int& num) {
    const int count = static_cast<int>(GetBallList(chennel).size());
    // After the subtraction count + num is the incoming num again, so the result is the larger of
    // the two. With 4 balls, num 10 becomes 6 and the result is 10; num 3 becomes -1 and the
    // result is 4.
    num -= count;
    return num > 0 ? count + num : count;
}

std::vector<int> ChannelBall::DealColBalance(int totalCount) {
    std::vector<int> c(5);
    for (int i = 0; i < 5; ++i) c[static_cast<size_t>(i)] = static_cast<int>(Channel(i)->size());
    // Stores the counts as they were before dealing, since c is raised below.
    everyColPlanCount = c;
    int rest = totalCount - std::accumulate(c.begin(), c.end(), 0);
    std::vector<int> deal(5, 0);
    for (size_t i = 0; i < 5; ++i) {
        if (c[i] >= 6) continue;
        // The bounds bring the column to between 4 and 6 balls: with 1 ball it asks for 3 to 5
        // more, with 5 balls for 0 or 1.
        const int d = RandTools::GetSimpleRandomRange(std::max(0, 4 - c[i]), 6 - c[i]);
        // Columns are served in order and rest limits each one, so a small total can run out
        // early: 10 balls over empty columns with a first draw of 6 gives 6, 4, 0, 0, 0. The outer
        // max turns a negative rest, when the columns already hold more than totalCount, into 0.
        const int a = std::max(0, std::min(rest, d));
        deal[i] += a;
        c[i] += a;
        rest -= a;
    }
    // Balls left after that pass go to random columns with no upper limit, so a column can end
    // above 6.
    while (rest > 0) {
        const auto i = static_cast<size_t>(engine::Random::Range(0, 5));
        ++deal[i];
        ++c[i];
        --rest;
    }
    return deal;
}

}  // namespace core
