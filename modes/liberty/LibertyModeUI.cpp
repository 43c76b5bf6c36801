/*
 * Drives the balance view by looking nodes up by name. Init binds the widgets and puts them in
 * their hidden starting state; the later calls reveal slots or rewrite the two texts, so Init has
 * to run first.
 */
#include "modes/liberty/LibertyModeUI.h"

#include "framework/panels/UT_Helper.h"
#include "modes/frame/ModeHelpers.h"

namespace modes {

using framework::UT_Helper;

void LibertyModeUI::Init() {
    FindObjs();
    UT_Helper::SetActive(NodeOf(_statuteIcon), false);
    UT_Helper::SetActive(NodeOf(_torchIcon), false);
    for (engine::RectTransform* tray : {_trayLeft, _trayRight})
        for (int i = 1; i <= kSlots; ++i) UT_Helper::SetActive(NodeOf(Slot(tray, i)), false);
}

engine::RectTransform* LibertyModeUI::Slot(engine::RectTransform* tray, int number) {
    if (!tray) return nullptr;
    engine::GameObject* slot = tray->gameObject()->Find("ItemPos_" + std::to_string(number));
    return slot ? &slot->Rect() : nullptr;
}

// Slots above count stay as they are, so a lower count hides nothing; a count of 5 stops at slot
// 3.
void LibertyModeUI::ShowSlots(engine::RectTransform* tray, int count) {
    for (int i = 1; i <= count && i <= kSlots; ++i) UT_Helper::SetActive(NodeOf(Slot(tray, i)), true);
}

void LibertyModeUI::ShowAmounts(int statues, int torches) {
    if (_statuteAmount) _statuteAmount->SetText(std::to_string(statues) + "/" + std::to_string(kSlots));
    if (_torchAmount) _torchAmount->SetText(std::to_string(torches) + "/" + std::to_string(kSlots));
}

}  // namespace modes
