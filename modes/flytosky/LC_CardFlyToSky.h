#pragma once
// The Fly To Sky card. Every daubed cell disappears and leaves an arrow; when the five cells of
// one column are daubed the balloon flies off and the card wins as the flight ends. Daubs after
// the first full column only hide their cells. A Fly To Sky card is never lost; a forced bingo
// (rocket, DirectBingo item) wins at once, without the flight.
#include <memory>
#include <string>

#include "modes/flytosky/FlyToSkyModeUI.h"
#include "modes/flytosky/GameCoreFlyToSky.h"
#include "modes/frame/ModeCard.h"

namespace modes {

class LC_CardFlyToSky : public ModeCard {
public:
    static inline const std::string kViewName = "FlyToSkyModeUI";
    static constexpr int kColumnCells = 5;

    engine::Ref<FlyToSkyModeUI> flyToSkyModeUI;
    std::weak_ptr<GameCoreFlyToSky> coreFlyToSky;
    bool fillAim = false;  // a column is full: the balloon is flying or has flown

    void InitFreshWithData(int SkinIndex, int cardIndex, core::CellData<core::Cell*> getCellData) override;
    // Wins the card (once) when forced; daubs never call it without force.
    void CheckBingo(bool forceBingo) override;
    // Hides the cell and, until a column is full, draws its arrow; the fifth daub of a column
    // starts the flight.
    void OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell* cellMatch) override;
};

}  // namespace modes
