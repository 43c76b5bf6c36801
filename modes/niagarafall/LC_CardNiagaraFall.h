#pragma once
// The Niagara Fall card. It keeps a run of consecutive ball events: a called number on the card
// extends the run, any other ball event (a number off the card, or 0 for an interval without a
// ball) starts a new run with itself as the first entry. A run of five is complete and stays so;
// the next accepted daub on the card makes the fish leap and wins. A Niagara Fall card is never
// lost; a forced bingo wins whatever the run.
#include <memory>
#include <vector>

#include "modes/frame/ModeCard.h"
#include "modes/niagarafall/GameCoreNiagaraFall.h"
#include "modes/niagarafall/NiagaraFallModeUI.h"

namespace modes {

class LC_CardNiagaraFall : public ModeCard {
public:
    static inline const std::string kViewName = "NiagaraFallModeUI";
    static constexpr size_t kRunLength = 5;

    std::weak_ptr<GameCoreNiagaraFall> gameCoreNiagaraFall;
    std::vector<int> hatchedBall;     // every ball event's number in order, 0 included
    std::vector<int> cellClickOrder;  // the current run, 1 to 5 entries
    engine::Ref<NiagaraFallModeUI> niagaraFallModeUI;

    void InitFreshWithData(int SkinIndex, int cardIndex, core::CellData<core::Cell*> getCellData) override;
    // One ball event of the round (0: no ball this interval).
    void HatchBallEvent(int number);
    // A called number on the card: extends the run, unless it no longer follows the run's start
    // in the call order.
    void CheckBallList(int newBallNumber);
    void OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell* cellMatch) override;
    // Wins the card (once) when forced: the fish leaps, then the banner.
    void CheckBingo(bool forceBingo) override;

    bool RunComplete() const { return cellClickOrder.size() >= kRunLength; }

protected:
    void OnHatchBall(int ball) override { HatchBallEvent(ball); }

private:
    bool IsOnCard(int number) const;
};

}  // namespace modes
