/*
 * Plans where each card's bombs lie and which cells can be daubed, on a board of 25 positions
 * counted row by row. Normal planning and the tips card share one calculation, which takes the
 * bombs and their direct neighbours off the full board; what remains can only be cleared by
 * daubing it. Both paths empty dictBombPos before filling it, and the cards read their bombs from
 * there afterwards, so planning has to come first.
 */
#include "modes/bombmode/GameCoreBombMode.h"

#include <algorithm>

#include "core/planning/CardGroup.h"
#include "engine/Math.h"
#include "engine/Random.h"
#include "framework/helpers/ArrayHelper.h"
#include "framework/managers/Debuger.h"
#include "modes/frame/ModePlanning.h"

namespace modes {

namespace {
constexpr int kSide = 5;
constexpr int kCells = kSide * kSide;

bool Contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }
}  // namespace

void GameCoreBombMode::PrepareCellBoard_Mode() {
    DefaultLightedNum() = 0;
    currentBingoLimitCount() = 1;
}

std::vector<int> GameCoreBombMode::GetAroundChildIndex(int centerPos) {
    std::vector<int> around;
    const int row = centerPos / kSide;
    // Comparing rows stops a step from wrapping round the edge: position 5 starts row 1, and its
    // left candidate 4 is in row 0, so it is dropped.
    if (centerPos - 1 >= 0 && (centerPos - 1) / kSide == row) around.push_back(centerPos - 1);
    if (centerPos + 1 < kCells && (centerPos + 1) / kSide == row) around.push_back(centerPos + 1);
    if (centerPos - kSide >= 0) around.push_back(centerPos - kSide);
    if (centerPos + kSide <= kCells - 1) around.push_back(centerPos + kSide);
    return around;
}

std::vector<int> GameCoreBombMode::OutOfBlastReach(const std::vector<int>& bombs) {
    std::vector<int> rest = core::CardGroup::GetRandomChildPos(kCells);
    std::erase_if(rest, [&bombs](int pos) {
        if (Contains(bombs, pos)) return true;
        for (int bomb : bombs)
            if (Contains(GetAroundChildIndex(bomb), pos)) return true;
        return false;
    });
    framework::Debuger::Log("除去bomb能够炸的, 还有:" + std::to_string(rest.size()), engine::Color{1, 0, 0, 1});
    return rest;
}

void GameCoreBombMode::CalulateCardAndBallInfo() {
    dictBombPos.clear();
    ModePlanning::PlanOwnCards(*this, {}, [this](int k, bool plannedToWin) {
        // The upper bound of Range is exclusive, hence the + 1 that lets five bombs occur.
        const std::vector<int> bombs = core::CardGroup::GetRandomChildPos(engine::Random::Range(kMinBombs, kMaxBombs + 1));
        dictBombPos[k] = bombs;
        std::vector<int> rest = OutOfBlastReach(bombs);
        ModeCardPlan plan;
        if (!plannedToWin && !rest.empty()) {
            const int size = static_cast<int>(rest.size());
            // Range(1, size) stops at size - 1, so of 8 cells 1 to 7 are banned and at least one
            // stays. A single cell would make the range empty, so it is banned outright.
            const int n = size == 1 ? 1 : engine::Random::Range(1, size);
            framework::ArrayHelper::UpSet(rest);
            plan.banClickPos.assign(rest.begin(), rest.begin() + n);
            rest.erase(rest.begin(), rest.begin() + n);
        }
        // Bombs stay clickable on a losing card too; only the banned cells keep it from being
        // cleared.
        plan.canClickPos = bombs;
        plan.canClickPos.insert(plan.canClickPos.end(), rest.begin(), rest.end());
        plan.banItemPos = bombs;
        return plan;
    });
}

void GameCoreBombMode::BuildBombPosForTips() {
    dictBombPos.clear();
    std::vector<int>& bombs = dictBombPos[0];
    // Row 2 draws from 10 to 14, so two bombs can never share a row.
    for (int r = 0; r < kSide; ++r) bombs.push_back(engine::Random::Range(r * kSide, r * kSide + kSide));
}

// The requested length is ignored: the number of balls follows from how the five bombs fall.
std::vector<int> GameCoreBombMode::RebuildForTipsData(int) {
    BuildBombPosForTips();
    const std::vector<int>& bombs = dictBombPos[0];
    std::vector<int> positions = OutOfBlastReach(bombs);
    positions.insert(positions.end(), bombs.begin(), bombs.end());
    std::vector<int> result;
    for (int pos : positions)
        if (const core::Cell* cell = GetCellData(0, pos % kSide, pos / kSide)) result.push_back(cell->CellId);
    framework::ArrayHelper::UpSet(result);
    return result;
}

std::vector<int>* GameCoreBombMode::BombsOf(int cardIndex) {
    // Uses find, because operator[] would add an empty entry for an unknown card. The result is
    // nullptr then, and otherwise points into the map, so it dies with the next clear.
    const auto it = dictBombPos.find(cardIndex);
    return it == dictBombPos.end() ? nullptr : &it->second;
}

}  // namespace modes
