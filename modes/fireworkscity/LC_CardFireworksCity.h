#pragma once
// The Fireworks City card. Every daub bursts its number and grows the fire of its column; the
// fifth daub of a column locks the card at once, and 0.6 s later that column's fire runs along
// the fuse, the rocket goes up as fireworks and the BINGO banner follows when they end. A forced
// bingo (rocket power-up, DirectBingo item) launches the fireworks at once, without the fuse.
// A card wins once: a daub or a forced bingo on a card at its limit changes nothing.
#include <map>
#include <memory>

#include "engine/Coroutine.h"
#include "modes/fireworkscity/FireworksCityOption.h"
#include "modes/fireworkscity/GameCoreFireworksCity.h"
#include "modes/frame/ModeCard.h"

namespace modes {

class LC_CardFireworksCity : public ModeCard {
public:
    static inline const std::string kViewName = "FireworksCityOption";
    static constexpr float kBeforeLaunch = 0.6f;

    std::weak_ptr<GameCoreFireworksCity> gameCoreFireworksCity;
    engine::Ref<FireworksCityOption> fireworksCityOption;
    std::map<int, int> cardWithColLeftCount;  // column -> cells not yet daubed

    void InitFreshWithData(int SkinIndex, int cardIndex, core::CellData<core::Cell*> getCellData) override;
    // Forced: locks the card (once) and launches the fireworks; a column win goes its own way.
    void CheckBingo(bool forceBingo) override;
    void OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell* cellMatch) override;

private:
    // The column's fire grows; on its fifth daub the card is locked and the rocket launched.
    engine::Coroutine ColumnRoutine(int col, bool bingo);
    // The follow-up of a launch: the banner when the fireworks end.
    void ShowBannerAfter(float seconds);
};

}  // namespace modes
