#pragma once
// The Bomb Mode card. Every daubed cell disappears; a daubed bomb takes its neighbours with it
// (each cell once, so a blast that reaches another bomb sets that one off too) and the card
// checks for its blackout when the explosion ends. The card wins when no cell is left or on a
// forced bingo; it is never lost: a card that cannot be cleared plays on to the end.
#include <memory>
#include <string>
#include <vector>

#include "modes/bombmode/BombModeModeUI.h"
#include "modes/bombmode/GameCoreBombMode.h"
#include "modes/frame/ModeCard.h"

namespace modes {

class LC_CardBombMode : public ModeCard {
public:
    static inline const std::string kViewName = "BombModeModeUI";

    std::weak_ptr<GameCoreBombMode> gameCoreBomb;
    engine::Ref<BombModeModeUI> bombModeModeUI;
    std::vector<int> bombId;  // the card's bomb positions, as the rules planned them

    void InitFreshWithData(int SkinIndex, int cardIndex, core::CellData<core::Cell*> getCellData) override;
    // Takes the card's bomb positions from the rules.
    void Init();
    // Hides a daubed cell; a daubed bomb blasts its chain instead, which hides every cell it takes.
    void OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell* cellMatch) override;
    // Wins the card (once) when forced or when every cell view is hidden.
    void CheckBingo(bool forceBingo) override;

    // When centerSorce is a bomb: marks each of its neighbours not yet taken (banSelectInMode),
    // adds its cell view to addPoolList (once) and goes on from it.
    void GetCanBomb(core::LC_Cell* centerSorce, std::vector<core::LC_Cell*>& addPoolList);

private:
    bool IsBomb(int pos) const;
};

}  // namespace modes
