/*
 * Sets up one-bingo cards and builds the ball list of the tips demo, on top of the base class's
 * planning. RebuildForTipsData reads card 0, which must be dealt already, and fills up its list
 * through AddDistinct; DebugBingoCreatInfo cuts the base's amounts down to 0 or 1 per card.
 */
#include "modes/yosemitepark/GameCoreYosemitePark.h"

#include <algorithm>

#include "engine/Random.h"
#include "framework/helpers/ArrayHelper.h"

namespace modes {

void GameCoreYosemitePark::PrepareCellBoard_Mode() {
    DefaultLightedNum() = 0;
    currentBingoLimitCount() = 1;
    cardBingoPosRecor.emplace();
    for (int i = 0; i < PlayCardNum(); ++i) (*cardBingoPosRecor)[i] = {};
}

namespace {
// Adds `count` distinct numbers drawn from `pool` that are not in `list` yet (fewer when the
// pool runs out).
void AddDistinct(std::vector<int>& list, const std::vector<int>& pool, int count) {
    // Numbers already taken are filtered out first, so no draw has to be repeated.
    std::vector<int> left;
    for (int n : pool)
        if (std::find(list.begin(), list.end(), n) == list.end()) left.push_back(n);
    for (int i = 0; i < count && !left.empty(); ++i) {
        const size_t at = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(left.size())));
        list.push_back(left[at]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
}
}  // namespace

std::vector<int> GameCoreYosemitePark::RebuildForTipsData(int) {
    std::vector<int> onCard;
    for (int pos = 0; pos < 25; ++pos)
        if (const core::Cell* cell = GetCellData(0, pos % 5, pos / 5)) onCard.push_back(cell->CellId);
    // With a cell missing, column + row * 5 would point at the wrong numbers, so no balls are
    // given.
    if (onCard.size() < 25) return {};
    std::vector<int> balls;
    const int column = engine::Random::Range(0, 5);
    // Column 2, for example, takes indexes 2, 7, 12, 17 and 22.
    for (int row = 0; row < 5; ++row) balls.push_back(onCard[static_cast<size_t>(column + row * 5)]);
    AddDistinct(balls, onCard, 5);
    std::vector<int> offCard;
    for (int number = 1; number <= 75; ++number)
        if (std::find(onCard.begin(), onCard.end(), number) == onCard.end()) offCard.push_back(number);
    // This brings the list to 5 + 5 + 3 = 13 balls.
    AddDistinct(balls, offCard, 3);
    framework::ArrayHelper::UpSet(balls);
    return balls;
}

std::vector<int> GameCoreYosemitePark::DebugBingoCreatInfo() {
    std::vector<int> perCard = SelectBingoAmount(PlayCardNum());
    for (int& v : perCard) v = v != 0 ? 1 : 0;
    return perCard;
}

}  // namespace modes
