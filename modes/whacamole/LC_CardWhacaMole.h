#pragma once
// The Whac-a-Mole card. Every daubed cell disappears. The mole starts in the centre and takes
// it; on every second ball event (a call interval without a ball included) it ducks and pops up
// in a random cell still on the card, which it takes: that number can no longer be daubed. The
// hammer cell of a card planned to win is never taken; daubing it brings up the hammer, which
// waits for the mole to stand still, strikes it and wins the card, and the mole moves no more.
// A card without a hammer whose mole finds no cell left is covered (shown locked, but neither
// at its limit nor finished); a card whose hammer is still to be daubed is never covered: its
// mole pops up again in its last hole instead.
#include <memory>

#include "modes/frame/ModeCard.h"
#include "modes/whacamole/GameCoreWhacaMole.h"
#include "modes/whacamole/WhacaMoleModeUI.h"

namespace modes {

class LC_CardWhacaMole : public ModeCard {
public:
    static inline const std::string kViewName = "WhacaMoleModeUI";
    static constexpr int kEventsPerMove = 2;

    std::weak_ptr<GameCoreWhacaMole> gameCoreWhaca;
    engine::Ref<WhacaMoleModeUI> whacaMoleModeUI;
    int ballId = 0;                   // ball events counted
    bool findHoleBanNewCell = false;  // the hammer cell was daubed: the mole moves no more
    int molePos = -1;                 // the cell the mole took last

    void InitFreshWithData(int SkinIndex, int cardIndex, core::CellData<core::Cell*> getCellData) override;
    // Wins the card (once) when forced: by the hammer or by a forced bingo.
    void CheckBingo(bool forceBingo) override;
    void OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell* cellMatch) override;

    // The ball handler: every second event moves the mole, unless the card is covered or locked
    // or its hammer was daubed.
    void HatchBall(int ball);
    // The mole ducks and takes a free cell (or covers the card when none is left).
    void DoWhacaMole();
    // The mole takes the cell at `pos` (its cell marked, the mole popping up there).
    void WhacCell(int pos);
    // Whether the lock cover is shown.
    bool Covered() const;

protected:
    // Replaces the base start step (no life-check routine): the mole takes the centre.
    void FirstFrameStep() override;
    void OnHatchBall(int ball) override { HatchBall(ball); }

private:
    void AfterMoleHidden();
    bool HammerPending() const;
};

}  // namespace modes
