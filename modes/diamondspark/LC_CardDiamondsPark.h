#pragma once
// The Diamonds Park card. Every daubed number vanishes, so the park under the cells shows
// through; when a diamond lay under it, the diamond flies into the counter of its column under
// the card. A counter holding two diamonds merges them into a big one and wins the card.
// A cell's diamond is marked by its (disabled) background image taking the diamond's sprite: the
// player sees the diamond only when it flies out of the daubed cell.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "modes/diamondspark/DiamGrowInfo.h"
#include "modes/diamondspark/GameCoreDiamondsPark.h"
#include "modes/frame/ModeCard.h"

namespace modes {

class LC_CardDiamondsPark : public ModeCard {
public:
    static inline const std::string kDiamondIconName = "NormalDiamodIcon";

    std::weak_ptr<GameCoreDiamondsPark> gameCoreDiamondsPark;
    std::vector<engine::Ref<DiamGrowInfo>> diamGrowInfos;  // index = column
    engine::Ref<engine::Image> normalDiamodIcon;           // its sprite is the diamond

    void InitFreshWithData(int SkinIndex, int cardIndex, core::CellData<core::Cell*> getCellData) override;
    void OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell* cellMatch) override;
    // Wins the card (once) when forced or when a counter holds two diamonds.
    void CheckBingo(bool forceBingo) override;

    // Whether the cell view carries a diamond.
    bool HasDiamond(const core::LC_Cell& cell) const;

private:
    void InitCounters();
    void MarkDiamondCells();
};

}  // namespace modes
