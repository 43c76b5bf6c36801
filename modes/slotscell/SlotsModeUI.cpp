/*
 * Runs the visible side of a chip and its spin on one card: a hidden template is copied for a
 * cell, the copy pops up there, later flies to the machine's lever and is destroyed. Init must
 * come first, since the other methods work on the widgets and the machine reference it fills in.
 * Spins and the reel highlight are passed on to the machine, while a payout goes to the panel,
 * whose display time is returned for the caller to wait.
 */
#include "modes/slotscell/SlotsModeUI.h"

#include "core/views/LC_Cell.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/helpers/StringHelper.h"
#include "framework/panels/UT_Helper.h"
#include "framework/scheduling/SchudleManger.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundType.h"

namespace modes {

using framework::UT_Helper;

void SlotsModeUI::Init() {
    FindObjs();
    smallMachine = _smallMachine ? _smallMachine->gameObject()->GetComponent<SmallMachine>() : nullptr;
    if (SmallMachine* machine = smallMachine.Get()) machine->InitReel();
    if (_slotsChipIcon) UT_Helper::SetActive(_slotsChipIcon->gameObject(), false);
    if (_rwardPanel) UT_Helper::SetActive(_rwardPanel->gameObject(), false);
}

engine::Image* SlotsModeUI::CreatSlotsChip() {
    if (!_slotsChipIcon) return nullptr;
    engine::GameObject* copy = engine::GameObject::Instantiate(*_slotsChipIcon->gameObject(), gameObject());
    return copy ? copy->GetComponent<engine::Image>() : nullptr;
}

engine::Image* SlotsModeUI::ShowSlotsChips(const core::LC_Cell* lC_Cell) {
    engine::Image* chip = CreatSlotsChip();
    if (!chip) return nullptr;
    engine::RectTransform& rect = chip->transform();
    if (lC_Cell) rect.SetPosition(lC_Cell->transform().Position());
    // The template is kept hidden, so the copy is activated explicitly.
    UT_Helper::SetActive(chip->gameObject(), true);
    rect.SetLocalScale({0.0f, 0.0f});
    engine::Tweens::Scale(&rect, 1.0f, kChipPopSeconds).SetEase(engine::Ease::OutBounce);
    return chip;
}

void SlotsModeUI::ShowFlyToSpinBtn(engine::Image* pa, float time) {
    SmallMachine* machine = smallMachine.Get();
    if (!pa) return;
    engine::RectTransform* rect = &pa->transform();
    // Ends a pop-up tween still running, so that its scaling towards 1 can't work against the
    // shrink to 0 after the flight.
    engine::Tweens::Complete(rect);
    // Without a lever the target is the chip's own position: the move still runs to its end, so
    // the chip still shrinks and is destroyed.
    const engine::Vector2 lever = machine && machine->bar() ? machine->bar()->Position() : rect->Position();
    engine::Ref<engine::GameObject> chip = pa->gameObject();
    engine::Tweens::MoveIn(rect, &transform(), lever, time).OnComplete([rect, chip] {
        // rect is a bare pointer into the chip, so the reference is tested before rect is used;
        // the chip may have been destroyed during the flight.
        if (!chip.Get()) return;
        engine::Tweens::Scale(rect, 0.0f, kChipShrinkSeconds).OnComplete([chip] {
            if (engine::GameObject* node = chip.Get()) engine::Object::Destroy(node);
        });
    });
}

void SlotsModeUI::DoSlotsSpin(const std::vector<StopList>& stopIcon, std::function<void()> overEndReel) {
    if (auto* sound = framework::SoundManager::Instance()) sound->TryPlayEffect(framework::SoundType::slot_spin);
    // Without a machine the callback runs at once, so a caller waiting for the end of the spin
    // still goes on.
    if (SmallMachine* machine = smallMachine.Get()) machine->StartSpin(stopIcon, std::move(overEndReel));
    else if (overEndReel) overEndReel();
}

void SlotsModeUI::SetReelLight(bool states) {
    if (SmallMachine* machine = smallMachine.Get()) machine->SetReelLight(states);
}

float SlotsModeUI::ShowReward(const SlotsPayout& slotsPayout) {
    // A bingo reward leaves the panel untouched and asks for the shorter wait of 0.8 s; the other
    // types wait 1.5 s, even when there is no panel.
    if (slotsPayout.rewardRewarType == data::ObjectType::JustBingo) return kBingoRewardSeconds;
    if (_powerIcon) _powerIcon->SetSprite(UT_Helper::GetSprite(UT_Helper::GetPathOfObject(slotsPayout.rewardRewarType)));
    if (_rewardCount) _rewardCount->SetText(framework::StringHelper::FormatCurrency(static_cast<int32_t>(slotsPayout.rwardCount)));
    if (!_rwardPanel) return kRewardSeconds;
    engine::GameObject* panel = _rwardPanel->gameObject();
    UT_Helper::SetActive(panel, true);
    engine::Ref<engine::GameObject> held = panel;
    if (auto* scheduler = framework::SchudleManger::Instance())
        scheduler->Schudle(this, [held] { UT_Helper::SetActive(held.Get(), false); }, kRewardSeconds);
    return kRewardSeconds;
}

}  // namespace modes
