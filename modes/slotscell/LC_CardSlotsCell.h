#pragma once
// The Slots Cell card. Every daubed cell disappears; a daubed chip cell gets a chip, and the
// card's routine feeds the chips to its slot machine one at a time, oldest first: the chip flies
// to the lever, the reels spin and land, and a centre line of three equal symbols pays a power-up
// placed on the card, chips for the round, or (three sevens) the card's win.
#include <deque>
#include <memory>

#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "modes/frame/ModeCard.h"
#include "modes/slotscell/GameCoreSlotsCell.h"
#include "modes/slotscell/SlotsModeUI.h"

namespace modes {

class LC_CardSlotsCell : public ModeCard {
public:
    static inline const std::string kViewName = "SlotsModeUI";
    static constexpr float kFirstWait = 0.5f;
    static constexpr float kPollSeconds = 0.5f;
    static constexpr float kChipFlySeconds = 0.8f;
    static constexpr float kAfterFlyWait = 0.81f;
    static constexpr float kNoPayoutWait = 1.0f;
    static constexpr float kNoPayoutSecondWait = 1.2f;
    static constexpr float kAfterRewardWait = 1.2f;

    struct StaBuff {
        engine::Ref<core::LC_Cell> lC_Cell;
        engine::Ref<engine::Image> chipIcon;
        engine::Ref<engine::GameObject> particle;
    };

    std::weak_ptr<GameCoreSlotsCell> gameCoreSlotsCell;
    engine::Ref<SlotsModeUI> slotsModeUI;
    bool banPut = false;
    std::deque<StaBuff> staBuffs;

    void InitFreshWithData(int SkinIndex, int cardIndex, core::CellData<core::Cell*> getCellData) override;
    void OnCellNumberClickRight(core::LC_Cell* lC_Cell, core::Cell* cellMatch) override;
    // Only a forced bingo (or three sevens) wins the card, once.
    void CheckBingo(bool forceBingo) override;

    // Spins finished by this card and the centre line of the last one (for the developer log
    // and the tests).
    int spinsDone = 0;
    std::vector<SlotIconType> lastLine;

protected:
    engine::Coroutine LoopDoLifeCheck() override;

private:
    // Hands out a payout that is not the win: chips for the round or a power-up placed on the card.
    void PayOut(const SlotsPayout& payout);
    bool loopRunning_ = false;
    bool spinRunning_ = false;
};

}  // namespace modes
