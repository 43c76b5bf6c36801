#pragma once
// The Square Bomb card. Every daubed cell disappears and charges the card's meter by a third;
// the third daub fires a bomb at a two-by-two square, which clears the square's cells as well
// (awarded like daubs). A card planned to win fires its first bombs at the squares its rules
// planned over the cells without planned numbers, each anchored at its top-left cell (still
// shown then); every other bomb is anchored at a random cell still shown. The card wins when
// none of its cells is shown: at once after a plain daub, or once a bomb's cells are hidden. A
// card is never lost; one that is not cleared plays on until the round ends.
#include <memory>
#include <vector>

#include "modes/frame/ModeCard.h"
#include "modes/squarebomb/GameCoreSquareBomb.h"
#include "modes/squarebomb/SquareBombModeUI.h"

namespace modes {

class LC_CardSquareBomb : public ModeCard {
public:
    static inline const std::string kViewName = "SquareBombModeUI";
    static constexpr int kDaubsPerBomb = GameCoreSquareBomb::kDaubsPerBomb;

    std::weak_ptr<GameCoreSquareBomb> coreSquareBomb;
    engine::Ref<SquareBombModeUI> squareBombModeUI;
    int bombCounter = 0;             // daubs since the last bomb, 0 to 2 between daubs
    int plannedBombsFired = 0;       // how many of the rules' planned squares were fired
    std::vector<int> lastBombPos;    // the square of the last bomb fired (developer log, tests)

    void InitFreshWithData(int SkinIndex, int cardIndex, core::CellData<core::Cell*> getCellData) override;
    // The board's background stays shown whatever is asked.
    void SetCellBoardBackgrond(bool states) override;
    // Wins the card (once) when no cell is shown any more, or when forced.
    void CheckBingo(bool forceBingo) override;
    void OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell* cellMatch) override;

    // Picks the square (the next planned one, else anchored at a random shown cell, at any cell
    // when none is shown) and fires; the blackout test follows the bomb's end.
    void TryDoFlyBomb();
    // The anchor of the next bomb: the next planned square's top-left cell, else a random shown
    // cell (any cell when none is shown).
    int NextBombAnchor();
    // Whether any of the card's cell views is still shown.
    bool AnyCellShown() const;
};

}  // namespace modes
