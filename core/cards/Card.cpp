/*
 * Builds one card's grid and answers questions about it. PrepareCellDataMode comes first: it sizes
 * the grid, writes the numbers, daubs the centre, scatters items through PlaceItems and lists the
 * numbers the card lacks. Queries then hand out pointers into cellsData, which stay valid through
 * Reset but not through another PrepareCellDataMode. Reset is needed before a refill, because the
 * number list and the fly-in count are added to, not replaced.
 */
#include "core/cards/Card.h"

#include <algorithm>
#include <array>

#include "core/cards/BoardNumbers.h"
#include "core/rules/CoreServices.h"
#include "core/rules/GameCore.h"
#include "data/RecordManager.h"
#include "engine/Random.h"
#include "framework/helpers/RandTools.h"

namespace core {

using data::ObjectType;
using data::RecordManager;

using framework::RandTools;

namespace {
// A null list counts as empty, so callers can leave out either optional position list.
bool Holds(const std::vector<int>* list, int value) {
    return list && std::find(list->begin(), list->end(), value) != list->end();
}
// A card beyond the end of the list gets 0, which the callers take as no items.
int EntryFor(const std::vector<int>& perCard, int cardIndex) {
    if (cardIndex < 0 || cardIndex >= static_cast<int>(perCard.size())) return 0;
    return perCard[static_cast<size_t>(cardIndex)];
}
}  // namespace

Card::Card(int index) : cardIndex(index) {}

// The width is taken from row 0, so all rows must be equally long. The column is the outer loop,
// which fixes the order of the lists built from it.
template <typename F>
void Card::ForEachCellByColumn(F&& f) {
    const int rows = static_cast<int>(cellsData.size());
    const int cols = rows > 0 ? static_cast<int>(cellsData[0].size()) : 0;
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r) f(cellsData[static_cast<size_t>(r)][static_cast<size_t>(c)]);
}

void Card::PrepareCellDataMode(const std::vector<int>& cellData, const std::vector<int>* isLightenList,
                               const std::vector<int>* banPushObjItem) {
    const int cols = GameCore::BoardColNum();
    const int rows = GameCore::BoardRowNum();
    cellsData.assign(static_cast<size_t>(rows), std::vector<Cell>(static_cast<size_t>(cols)));

    thread_local std::vector<int> candidates;  // reused from card to card
    candidates.clear();
    candidates.reserve(static_cast<size_t>(cols * rows));
    _cellNumberList.reserve(_cellNumberList.size() + static_cast<size_t>(cols * rows));
    for (int a = 0; a < cols * rows; ++a) {
        const int number = a < static_cast<int>(cellData.size()) ? cellData[static_cast<size_t>(a)] : 0;
        int row = 0, col = 0;
        // Position 13 becomes row 2, column 3. The split uses the fixed side of 5, so the board
        // has to be five columns wide.
        GetCellRowCol(a, row, col);
        Cell& cell = cellsData[static_cast<size_t>(row)][static_cast<size_t>(col)];
        cell.Row = row;
        cell.Col = col;
        cell.CellId = number;
        if (Holds(isLightenList, a)) cell.Lighten = true;
        else candidates.push_back(a);
        _cellNumberList.push_back(number);
    }
    if (banPushObjItem)
        for (int p : *banPushObjItem) std::erase(candidates, p);

    // The free centre: daubed, counted for the fly-in and worth its EXP.
    const int centre = cols * 2 + 2;
    // The centre leaves the candidates before any item is placed, so no puzzle piece or food can
    // land on it. Each pass adds to the count and the EXP, though the cell is the same.
    for (int i = 0; i < GameCore::DefaultLightedNum() && !candidates.empty(); ++i) {
        std::erase(candidates, centre);
        cellsData[2][2].Lighten = true;
        ++m_waitFlyCellCount;
        if (GameCore::Instance() && GameCore::Instance()->gameGotItem)
            GameCore::Instance()->gameGotItem->GotExp += GameCore::ExpOfNormalCell;
    }

    // Puzzle pieces draw first and food takes from what is left of the same candidates, so a cell
    // gets at most one of them.
    const int puzzles = EntryFor(GameCore::puzzlePerCardAmountList(), cardIndex);
    if (puzzles > 0) {
        if (!RecordManager::Instance().GetPuzzleCardData(GameCore::currentThemeId()).allComplete)
            PlaceItems(candidates, ObjectType::Puzzles, puzzles);
    }
    if (!GameCore::FodderPerForGooseList().empty()) {
        const ObjectType fodder = CoreServices::GetFodderType();
        const int food = EntryFor(GameCore::FodderPerForGooseList(), cardIndex);
        if (fodder != ObjectType::None && food > 0) PlaceItems(candidates, fodder, food);
    }

    // Indexed by the ball number itself, so slot 0 stays unused; the range check also keeps
    // padding zeros out. With 25 different numbers, 50 remain for the exclusive list.
    std::array<bool, kBallSlots> onCard{};
    for (int number : _cellNumberList)
        if (number >= 1 && number <= kHighestBall) onCard[static_cast<size_t>(number)] = true;
    exclusiveCellIdAllNum.clear();
    exclusiveCellIdAllNum.reserve(kHighestBall);
    for (int n = 1; n <= kHighestBall; ++n)
        if (!onCard[static_cast<size_t>(n)]) exclusiveCellIdAllNum.push_back(n);
}

// Draws without replacement: a chosen position is erased, so five items for three candidates place
// only three. Position 17 on five columns is row 3, column 2.
void Card::PlaceItems(std::vector<int>& candidates, ObjectType type, int count) {
    const int cols = GameCore::BoardColNum();
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        const int pick = RandTools::GetRandowInt32WithMax(static_cast<int>(candidates.size()), false);
        const int position = candidates[static_cast<size_t>(pick)];
        candidates.erase(candidates.begin() + pick);
        cellsData[static_cast<size_t>(position / cols)][static_cast<size_t>(position % cols)].ObjType = type;
        ++m_waitFlyCellCount;
    }
}

// The column comes first in the arguments but second in the storage: GetCell(3, 1) reads
// cellsData[1][3].
Cell* Card::GetCell(int col, int row) {
    if (row < 0 || row >= static_cast<int>(cellsData.size())) return nullptr;
    auto& line = cellsData[static_cast<size_t>(row)];
    if (col < 0 || col >= static_cast<int>(line.size())) return nullptr;
    return &line[static_cast<size_t>(col)];
}

// Casting const away is sound here because the other overload only looks the cell up.
const Cell* Card::GetCell(int col, int row) const { return const_cast<Card*>(this)->GetCell(col, row); }

uint32_t Card::DaubMask() const {
    // Asked on every daub of every card: the usual 5 x 5 grid is read without branches.
    uint32_t mask = 0;
    // Capping rows and columns at 5 keeps the highest bit at 24, within the 32-bit mask.
    const size_t rows = std::min<size_t>(cellsData.size(), 5);
    for (size_t r = 0; r < rows; ++r) {
        const auto& line = cellsData[r];
        const Cell* cells = line.data();
        const size_t cols = std::min<size_t>(line.size(), 5);
        uint32_t bits = 0;
        for (size_t c = 0; c < cols; ++c) bits |= static_cast<uint32_t>(cells[c].Lighten) << c;
        // With columns 0 and 2 daubed in row 2, bits is 5 and moves up by 10, setting bits 10 and
        // 12.
        mask |= bits << (r * 5);
    }
    return mask;
}

std::vector<std::vector<bool>> Card::GetCellLighten() const {
    std::vector<std::vector<bool>> grid;
    for (const auto& line : cellsData) {
        std::vector<bool> flags;
        for (const auto& cell : line) flags.push_back(cell.Lighten);
        grid.push_back(std::move(flags));
    }
    return grid;
}

std::vector<Cell*> Card::GetCellNoneLighten() {
    std::vector<Cell*> cells;
    ForEachCellByColumn([&](Cell& c) {
        if (!c.Lighten) cells.push_back(&c);
    });
    return cells;
}

// Daubed cells and cells with items can be drawn too; on an unfilled card GetCell turns the draw
// into nullptr.
Cell* Card::GetRandomCell() {
    const int col = engine::Random::Range(0, GameCore::BoardColNum());
    const int row = engine::Random::Range(0, GameCore::BoardRowNum());
    return GetCell(col, row);
}

std::vector<Cell*> Card::GetAllCellNumberMatch(std::vector<int>& ballsNumber) {
    std::vector<Cell*> notMatch;
    return GetAllCellNumberMatch(ballsNumber, notMatch);
}

std::vector<Cell*> Card::GetAllCellNumberMatch(std::vector<int>& ballsNumber, std::vector<Cell*>& notMatch) {
    std::vector<Cell*> match;
    notMatch.clear();
    ForEachCellByColumn([&](Cell& c) {
        auto it = std::find(ballsNumber.begin(), ballsNumber.end(), c.CellId);
        if (it != ballsNumber.end()) {
            // Erasing the number lets it match only once: {7, 7, 30} on a card with a single 7 and
            // no 30 leaves {7, 30} with the caller.
            ballsNumber.erase(it);
            match.push_back(&c);
        } else {
            notMatch.push_back(&c);
        }
    });
    return match;
}

std::vector<Cell*> Card::GetCardLineCells(int col) {
    std::vector<Cell*> cells;
    for (int r = 0; r < static_cast<int>(cellsData.size()); ++r)
        if (Cell* c = GetCell(col, r)) cells.push_back(c);
    return cells;
}

bool Card::PutPowerupsToCell(ObjectType type, int& row, int& col) {
    row = -1;
    col = -1;
    std::vector<Cell*> free;
    ForEachCellByColumn([&](Cell& c) {
        if (c.ObjType == ObjectType::None && !c.Lighten && !c.banSelectInMode) free.push_back(&c);
    });
    // Returning here also keeps the draw below from getting an upper bound of -1.
    if (free.empty()) return false;
    Cell* cell = free[static_cast<size_t>(RandTools::GetSimpleRandomRange(0, static_cast<int>(free.size()) - 1))];
    cell->ObjType = type;
    cell->ObjId = 1;
    // Row and Col are those written by PrepareCellDataMode, so the card must be filled first.
    row = cell->Row;
    col = cell->Col;
    return true;
}

// The grid keeps its size while its cells return to defaults. exclusiveCellIdAllNum is left as it
// was until the next fill rebuilds it.
void Card::Reset() {
    for (auto& line : cellsData)
        for (auto& cell : line) cell.Reset();
    m_waitFlyCellCount = 0;
    _newBingoBuff.clear();
    _cellNumberList.clear();
}

}  // namespace core
