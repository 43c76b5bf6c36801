#pragma once
// One card being filled by the column-based generator: sets of cells (kept for planned balls,
// banned, chosen for free numbers, remaining), the balls placed on it, and the result map from
// cell position to ball. Draws use the cryptographic generator.
#include <map>
#include <vector>

#include "core/planning/ChannelAmount.h"
#include "core/planning/ChannelBall.h"
#include "core/planning/ChannelCell.h"

namespace core {

class CardData {
public:
    ChannelCell cell_list_use, cell_list_forbidden, cell_list_free, cell_list_left;
    ChannelBall ball_List_NotOnCard, ball_List_inCard_NotBan, ball_List_inCard_isBan;
    std::map<int, int> CellBallDictionary;
    std::vector<int> CellBallsList;

    // The balls of positions 0, 1, ... up to the map's size - 1 (0 for a missing position).
    std::vector<int> GetCellList() const;
    void Creat25Cell();
    void AddUseCell(const std::vector<int>& cells) { cell_list_use.Add(cells); }
    void AddForbiddenCell(const std::vector<int>& cells) { cell_list_forbidden.Add(cells); }
    void AddFreeCell(const std::vector<int>& cells) { cell_list_free.Add(cells); }
    void AddFreeCell(int cellIndex) { cell_list_free.Add(cellIndex); }
    void AddLeftCell(int cellIndex) { cell_list_left.Add(cellIndex); }
    bool IsCellInUse(int cellIndex) const { return cell_list_use.IsContain(cellIndex); }
    bool IsCellInForbidden(int cellIndex) const { return cell_list_forbidden.IsContain(cellIndex); }
    ChannelAmount GetUseCellAmount() const { return cell_list_use.GetAmount(); }
    ChannelAmount GetForbiddenCellAmount() const { return cell_list_forbidden.GetAmount(); }
    ChannelAmount GetFreeCellAmount() const { return cell_list_free.GetAmount(); }

    // Moves up to amount random remaining cells of the column to the free set.
    void SelectFreeCellFromLeftCell(int channelIndex, int amount);
    // Gives every cell of cellBuff a ball of its column taken from ballBuff ("fill cell
    // overflow" when a column runs out; "find repeat cell:" for a cell that has one already),
    // and records the ball in channelBall when given.
    void FillCell(ChannelCell& cellBuff, ChannelBall& ballBuff, ChannelBall* channelBall);
    void FillForbiddenCell(ChannelBall& ballBuff) { FillCell(cell_list_forbidden, ballBuff, &ball_List_inCard_isBan); }
    void FillUseCell(ChannelBall& ballBuff) { FillCell(cell_list_use, ballBuff, nullptr); }
    void FillFreeCell(ChannelBall& ballBuff) { FillCell(cell_list_free, ballBuff, nullptr); }
    void FillLeftCell(ChannelBall& ballBuff) { FillCell(cell_list_left, ballBuff, &ball_List_inCard_NotBan); }
    // Fills every position still without a ball with a number of its column that is not on the
    // card (needs the live rules object).
    void CheckSelf();

private:
    static int TakeRandom(std::vector<int>& list);
};

}  // namespace core
