/*
 * Produces the ball numbers of a round by drawing from a pool of unused numbers. CrateBalls asks
 * CreateSystemCallNumber for the default count and groups the result by column; that method draws
 * a fixed share per column, fills up from the whole range and shuffles. The drawing itself happens
 * in AppendNumbersForRange, which refills the shared pool when it runs short.
 */
#include "core/planning/CreateBallController.h"

#include <algorithm>

#include "core/cards/BoardNumbers.h"
#include "core/rules/GameCore.h"
#include "engine/Engine.h"
#include "framework/helpers/SomeExtend.h"

namespace core {

using framework::SomeExtend;

namespace {
struct NumberPool {
    std::vector<int> canUseNumbers;
};
}  // namespace

std::vector<int>& CreateBallController::canUseNumbers() { return engine::Engine::Local<NumberPool>().canUseNumbers; }

ChannelBall CreateBallController::CrateBalls() {
    ChannelBall balls;
    balls.CreatBalls(CreateSystemCallNumber(GameCore::HatchBallDefaultNum()));
    return balls;
}

void CreateBallController::CrateBalls(ChannelBall& balls) {
    balls.RefillBalls(CreateSystemCallNumber(GameCore::HatchBallDefaultNum()));
}

namespace {
bool HasBall(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

// For a count of 29, each column gives 29 / 5 = 5 numbers, 25 in all, and the remaining 4 come
// from the whole range. A count above 75 ends with all 75 numbers.
std::vector<int> CreateBallController::CreateSystemCallNumber(int count) {
    std::vector<int> balls;
    balls.reserve(static_cast<size_t>(std::max(0, count)));
    // count / 5 of every column (column c: c*15+1 .. c*15+15, the range's end exclusive).
    for (int column = 0; column < kCardSide; ++column) {
        const int first = column * kBallsPerColumn + 1;
        AppendNumbersForRange(first, first + kBallsPerColumn, count / kCardSide, true, balls);
    }
    thread_local std::vector<int> anyColumn;  // reused from round to round
    anyColumn.clear();
    // Drawing the full range in random order leaves enough candidates even though those already
    // taken from the columns are skipped below.
    AppendNumbersForRange(1, kBallSlots, kHighestBall, true, anyColumn);
    for (int number : anyColumn) {
        if (static_cast<int>(balls.size()) >= count) break;
        if (!HasBall(balls, number)) balls.push_back(number);
    }
    SomeExtend::RandomConfuse(balls, 0);
    SomeExtend::RandomConfuse(balls, 0);
    return balls;
}

std::vector<int> CreateBallController::CreateNumbersForRange(int min, int max, int count, bool isfrehCanuseNuber) {
    std::vector<int> result;
    AppendNumbersForRange(min, max, count, isfrehCanuseNuber, result);
    return result;
}

void CreateBallController::AppendNumbersForRange(int min, int max, int count, bool isfrehCanuseNuber,
                                                 std::vector<int>& out) {
    if (max <= min) return;
    std::vector<int>& canUseNumbers = CreateBallController::canUseNumbers();
    // Clearing is enough to refresh: with nothing available, the shortage branch below puts the
    // whole range back.
    if (isfrehCanuseNuber) canUseNumbers.clear();
    // Marks where this call's numbers start. Only these are counted and kept different; earlier
    // contents of out are not compared.
    const size_t first = out.size();
    auto drawnSoFar = [&] { return static_cast<int>(out.size() - first); };
    auto inRange = [min, max](int x) { return x >= min && x < max; };
    // Work lists reused from call to call (the range is small: at most 75 numbers).
    thread_local std::vector<int> available;
    thread_local std::vector<char> taken, drawn;
    auto takeAvailable = [&] {
        available.clear();
        for (int x : canUseNumbers)
            if (inRange(x)) available.push_back(x);
    };
    // Numbers of the range already in the result.
    taken.assign(static_cast<size_t>(max - min), 0);
    auto take = [&](int x) {
        out.push_back(x);
        taken[static_cast<size_t>(x - min)] = 1;
    };
    // Drops from the pool the numbers marked in `drop`.
    auto dropFromPool = [&](const std::vector<char>& drop) {
        std::erase_if(canUseNumbers, [&](int x) { return inRange(x) && drop[static_cast<size_t>(x - min)]; });
    };

    takeAvailable();
    // Has to precede the shortage test: no refill could supply more different numbers than the
    // range holds.
    count = std::min(count, max - min);
    out.reserve(first + static_cast<size_t>(std::max(0, count)));
    // Uses up the leftovers first, then restores the range. With {3, 9} left of [1, 16) and 5
    // wanted, 3 and 9 are taken, 1 to 15 go back into the pool and 3 others are drawn.
    if (static_cast<int>(available.size()) < count) {
        for (int x : available) take(x);
        // Empties the pool's share of this range, so that adding the range back creates no
        // duplicates.
        dropFromPool(taken);
        for (int x = min; x < max; ++x) canUseNumbers.push_back(x);
        std::sort(canUseNumbers.begin(), canUseNumbers.end());
        takeAvailable();
    }
    SomeExtend::RandomConfuse(available, 0);
    // Kept apart from taken so that leftovers used before a refill stay in the new pool. In the
    // example above only the 3 later draws are removed, which leaves 12 numbers, 3 and 9 among
    // them.
    drawn.assign(taken.size(), 0);
    for (int x : available) {
        if (drawnSoFar() >= count) break;
        // After a refill the leftovers are available again; skipping them keeps this call's
        // numbers different.
        if (taken[static_cast<size_t>(x - min)]) continue;
        take(x);
        drawn[static_cast<size_t>(x - min)] = 1;
    }
    dropFromPool(drawn);
}

}  // namespace core
