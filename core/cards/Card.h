#pragma once
// The logical 5 x 5 bingo card of one round. Cells are addressed [row][column]; a position index
// is column + row x 5 (the centre is 12). The rules object owns its cards; views reach cells
// through the rules object.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/cards/BoardNumbers.h"
#include "core/cards/Cell.h"

namespace core {

class Card {
public:
    explicit Card(int index);

    int cardIndex = 0;
    std::vector<std::vector<Cell>> cellsData;   // [row][col]; empty until PrepareCellDataMode
    int m_waitFlyCellCount = 0;
    std::vector<std::string> _newBingoBuff;
    std::vector<int> _cellNumberList;           // the 25 numbers in position order
    std::vector<int> exclusiveCellIdAllNum;     // 1..75 not on the card, ascending

    static int GetGetSiblingIndex(int row, int col) { return col + row * kCardSide; }
    static void GetCellRowCol(int siblingIndex, int& row, int& col) {
        row = siblingIndex / kCardSide;
        col = siblingIndex % kCardSide;
    }

    // Fills the card from 25 numbers. Positions in isLightenList start daubed; positions in
    // banPushObjItem receive no item. Daubs the centre DefaultLightedNum times (crediting its
    // EXP to the live rules object's rewards), then places the round's puzzle pieces and goose
    // food on random free cells (cryptographic draws). Fewer than 25 numbers are padded with 0.
    void PrepareCellDataMode(const std::vector<int>& cellData, const std::vector<int>* isLightenList,
                             const std::vector<int>* banPushObjItem);

    // The cell at [row][col]; nullptr outside the card or before it is filled.
    Cell* GetCell(int col, int row);
    const Cell* GetCell(int col, int row) const;
    // The daubed cells as a mask: bit p for position p (column + row x 5).
    uint32_t DaubMask() const;
    // Daubed flags by [row][col].
    std::vector<std::vector<bool>> GetCellLighten() const;
    // Cells not daubed, column by column.
    std::vector<Cell*> GetCellNoneLighten();
    // A cell at a uniformly drawn column and row (engine generator).
    Cell* GetRandomCell();
    // Cells whose number is in ballsNumber, column by column; each match removes that number
    // once from ballsNumber. The second form also returns the other cells in notMatch.
    std::vector<Cell*> GetAllCellNumberMatch(std::vector<int>& ballsNumber);
    std::vector<Cell*> GetAllCellNumberMatch(std::vector<int>& ballsNumber, std::vector<Cell*>& notMatch);
    // The five cells of a column, rows 0 to 4.
    std::vector<Cell*> GetCardLineCells(int col);
    // Puts a power-up item on a free cell (no item, not daubed, not banned): true with its row
    // and column, or false with -1 and -1 when there is none.
    bool PutPowerupsToCell(data::ObjectType type, int& row, int& col);
    void Reset();

private:
    template <typename F>
    void ForEachCellByColumn(F&& f);
    void PlaceItems(std::vector<int>& candidates, data::ObjectType type, int count);
};

}  // namespace core
