#include "core/planning/CreateBallController.h"

#include <algorithm>

#include "core/cards/BoardNumbers.h"
#include "core/rules/GameCore.h"
#include "framework/helpers/SomeExtend.h"

namespace core {

using framework::SomeExtend;

std::vector<int> CreateBallController::canUseNumbers;

ChannelBall CreateBallController::CrateBalls() {
    ChannelBall balls;
    balls.CreatBalls(CreateSystemCallNumber(GameCore::HatchBallDefaultNum));
    return balls;
}

namespace {
bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

std::vector<int> CreateBallController::CreateSystemCallNumber(int count) {
    std::vector<int> balls;
    balls.reserve(static_cast<size_t>(std::max(0, count)));
    // count / 5 of every column (column c: c*15+1 .. c*15+15, the range's end exclusive).
    for (int column = 0; column < kCardSide; ++column) {
        const int first = column * kBallsPerColumn + 1;
        const auto part = CreateNumbersForRange(first, first + kBallsPerColumn, count / kCardSide, true);
        balls.insert(balls.end(), part.begin(), part.end());
    }
    for (int number : CreateNumbersForRange(1, kBallSlots, kHighestBall, true)) {
        if (static_cast<int>(balls.size()) >= count) break;
        if (!Contains(balls, number)) balls.push_back(number);
    }
    SomeExtend::RandomConfuse(balls, 0);
    SomeExtend::RandomConfuse(balls, 0);
    return balls;
}

std::vector<int> CreateBallController::CreateNumbersForRange(int min, int max, int count, bool isfrehCanuseNuber) {
    std::vector<int> result;
    if (max <= min) return result;
    if (isfrehCanuseNuber) canUseNumbers.clear();
    auto inRange = [min, max](int x) { return x >= min && x < max; };
    auto takeAvailable = [&] {
        std::vector<int> available;
        available.reserve(canUseNumbers.size());
        for (int x : canUseNumbers)
            if (inRange(x)) available.push_back(x);
        return available;
    };
    // Numbers of the range already in the result (the range is small: at most 75 numbers).
    std::vector<char> taken(static_cast<size_t>(max - min), 0);
    auto take = [&](int x) {
        result.push_back(x);
        taken[static_cast<size_t>(x - min)] = 1;
    };
    // Drops from the pool the numbers marked in `drop`.
    auto dropFromPool = [&](const std::vector<char>& drop) {
        std::erase_if(canUseNumbers, [&](int x) { return inRange(x) && drop[static_cast<size_t>(x - min)]; });
    };

    std::vector<int> available = takeAvailable();
    count = std::min(count, max - min);
    result.reserve(static_cast<size_t>(std::max(0, count)));
    if (static_cast<int>(available.size()) < count) {
        for (int x : available) take(x);
        dropFromPool(taken);
        for (int x = min; x < max; ++x) canUseNumbers.push_back(x);
        std::sort(canUseNumbers.begin(), canUseNumbers.end());
        available = takeAvailable();
    }
    SomeExtend::RandomConfuse(available, 0);
    std::vector<char> drawn(taken.size(), 0);
    for (int x : available) {
        if (static_cast<int>(result.size()) >= count) break;
        if (taken[static_cast<size_t>(x - min)]) continue;
        take(x);
        drawn[static_cast<size_t>(x - min)] = 1;
    }
    dropFromPool(drawn);
    return result;
}

}  // namespace core
