#pragma once
// The World Tree card. Every third daub grows the card's tree one stage and clears the card's
// next row from the bottom: half a second later the row's remaining cells are daubed with their
// item awards (these daubs do not count towards the next growth) and 0.2 s after that they
// vanish. The fifth growth wins the card once its row is cleared; a forced bingo wins at once,
// with the tree as it is. A card wins at most once.
#include <string>

#include "engine/Coroutine.h"
#include "modes/frame/ModeCard.h"
#include "modes/worldtree/WorldTreeModeUI.h"

namespace modes {

class LC_CardWorldTree : public ModeCard {
public:
    static inline const std::string kViewName = "WorldTreeModeUI";
    static constexpr int kDaubsPerGrowth = 3;
    static constexpr int kLastGrowth = 4;
    static constexpr float kAwardDelay = 0.5f;
    static constexpr float kVanishDelay = 0.2f;

    engine::Ref<WorldTreeModeUI> worldTreeModeUI;
    int growId = -1;  // the last growth shown; -1 for the sapling
    int counter = 0;  // daubs since the last growth

    void InitFreshWithData(int SkinIndex, int cardIndex, core::CellData<core::Cell*> getCellData) override;
    void OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell* cellMatch) override;
    // Only a forced bingo (the fifth growth, the rocket, a DirectBingo item) wins, once.
    void CheckBingo(bool forceBingo) override;

private:
    // Clears row idRow; after the growth growIdBuff (the fifth: the card wins).
    engine::Coroutine ClearRow(int idRow, int growIdBuff);
};

}  // namespace modes
