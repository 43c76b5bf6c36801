#pragma once
// The Slots Cell view on a card: the card's slot machine, the chips put on daubed chip cells
// (copies of the chip template) and the reward panel that shows what a line paid.
#include <functional>
#include <optional>
#include <vector>

#include "engine/Object.h"
#include "modes/slotscell/SlotsModeUICtrl_Base.h"
#include "modes/slotscell/SmallMachine.h"
#include "modes/slotscell/Slots.h"

namespace core { class LC_Cell; }

namespace modes {

class SlotsModeUI : public SlotsModeUICtrl_Base {
public:
    static constexpr float kChipPopSeconds = 0.48f;
    static constexpr float kChipShrinkSeconds = 0.2f;
    static constexpr float kRewardSeconds = 1.5f;
    static constexpr float kBingoRewardSeconds = 0.8f;

    engine::Ref<SmallMachine> smallMachine;

    // Binds the children, builds the machine and hides the chip template and the reward panel.
    void Init();
    engine::Image* CreatSlotsChip();
    // A chip popping up on the cell; the chip's image.
    engine::Image* ShowSlotsChips(const core::LC_Cell* lC_Cell);
    // The chip flies to the lever in `time`, shrinks away and is destroyed.
    void ShowFlyToSpinBtn(engine::Image* pa, float time);
    void DoSlotsSpin(const std::vector<StopList>& stopIcon, std::function<void()> overEndReel);
    void SetReelLight(bool states);
    // Shows what a line paid; the seconds to wait before the reward is handed out.
    float ShowReward(const SlotsPayout& slotsPayout);
    engine::GameObject* powerIcon() const { return _powerIcon ? _powerIcon->gameObject() : nullptr; }
};

}  // namespace modes
