#include "modes/squarebomb/GameCoreSquareBomb.h"

#include <algorithm>
#include <bitset>
#include <functional>

#include "core/cards/Card.h"
#include "core/planning/CardGroup.h"
#include "engine/Random.h"
#include "framework/helpers/ArrayHelper.h"
#include "modes/frame/ModePlanning.h"

namespace modes {

std::array<int, 4> GameCoreSquareBomb::GetBombPos(int startPos) {
    const int side = (startPos % 5) < 4 ? startPos + 1 : startPos - 1;
    const bool downward = startPos + 5 < 25;
    return {startPos, side, downward ? startPos + 5 : startPos - 5, downward ? side + 5 : side - 5};
}

namespace {

constexpr int kDrawTries = 200;

std::bitset<25> SquareCells(int topLeft) {
    std::bitset<25> cells;
    for (int pos : GameCoreSquareBomb::GetBombPos(topLeft)) cells.set(static_cast<size_t>(pos));
    return cells;
}

// Rows and columns 0..3: the squares' top-left cells, each anchoring its own square.
std::vector<int> TopLeftCells() {
    std::vector<int> cells;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) cells.push_back(col + row * 5);
    return cells;
}

// One random try: squares added while each adds a cell and the union stays within `target`.
std::vector<int> TrySquares(size_t target, std::bitset<25>& covered) {
    static const std::vector<int> kTopLeft = TopLeftCells();
    std::vector<int> squares;
    covered.reset();
    while (covered.count() < target) {
        std::vector<int> fitting;
        for (int topLeft : kTopLeft) {
            const std::bitset<25> joined = covered | SquareCells(topLeft);
            if (joined != covered && joined.count() <= target) fitting.push_back(topLeft);
        }
        if (fitting.empty()) break;
        const int chosen = fitting[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(fitting.size())))];
        squares.push_back(chosen);
        covered |= SquareCells(chosen);
    }
    return squares;
}

// When no random try fits (practically never): a strip of two rows for ten cells, two
// diagonal squares for seven.
std::vector<int> FallbackSquares(size_t target) {
    const int row = engine::Random::Range(0, 4);
    if (target == 10) return {row * 5, row * 5 + 2, row * 5 + 3};
    const int col = engine::Random::Range(0, 3);
    const int first = col + std::min(row, 2) * 5;
    return {first, first + 6};
}

}  // namespace

std::vector<int> GameCoreSquareBomb::DrawWinnerSquares(int bombs) {
    const size_t target = static_cast<size_t>(std::clamp(25 - kDaubsPerBomb * bombs, 4, 25));
    std::vector<int> squares;
    for (int attempt = 0; attempt < kDrawTries; ++attempt) {
        std::bitset<25> covered;
        std::vector<int> drawn = TrySquares(target, covered);
        if (covered.count() == target && static_cast<int>(drawn.size()) <= bombs) {
            squares = std::move(drawn);
            break;
        }
    }
    if (squares.empty()) squares = FallbackSquares(target);
    std::sort(squares.begin(), squares.end(), std::greater<int>());
    return squares;
}

const std::vector<int>& GameCoreSquareBomb::PlannedSquares(int cardIndex) const {
    static const std::vector<int> none;
    auto it = cardBombSquares.find(cardIndex);
    return it == cardBombSquares.end() ? none : it->second;
}

void GameCoreSquareBomb::PrepareCellBoard_Mode() {
    DefaultLightedNum = 0;
    currentBingoLimitCount = 1;
}

void GameCoreSquareBomb::CalulateCardAndBallInfo() {
    cardBombSquares.clear();
    ModePlanning::PlanOwnCards(*this, {}, [this](int k, bool plannedToWin) {
        ModeCardPlan plan;
        if (plannedToWin) {
            // The cells the bombs' squares leave out carry the planned numbers: 15 or 18 of
            // them, so the daubs fire every planned square before the last planned number.
            const int bombs = engine::Random::Range(5, 7);
            cardBombSquares[k] = DrawWinnerSquares(bombs);
            std::bitset<25> bombed;
            for (int topLeft : cardBombSquares[k]) bombed |= SquareCells(topLeft);
            for (int pos : core::CardGroup::GetRandomChildPos(25))
                if (!bombed.test(static_cast<size_t>(pos))) plan.canClickPos.push_back(pos);
            plan.topUpTo = 15;
        } else {
            // No top-up: exactly these cells carry planned numbers.
            plan.canClickPos = core::CardGroup::GetRandomChildPos(kLoserPlannedCells);
            plan.topUpTo = 0;
        }
        return plan;
    });
}

std::vector<int> GameCoreSquareBomb::RebuildForTipsData(int) {
    cardBombSquares.clear();
    std::vector<int> balls;
    for (int pos : core::CardGroup::GetRandomChildPos(kTipsCells))
        if (const core::Cell* cell = GetCellData(0, pos % 5, pos / 5)) balls.push_back(cell->CellId);
    framework::ArrayHelper::UpSet(balls);
    return balls;
}

}  // namespace modes
