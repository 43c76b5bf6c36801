/*
 * Makes the mode's classes available by key: the rules under the SlotsCell game mode, the card and
 * its view parts under their component names. The slots view and the machine also get binders; the
 * reel component is registered without one.
 */
#include "modes/slotscell/RegisterSlotsCell.h"

#include "framework/panels/BinderRegistry.h"
#include "modes/frame/ModeRegistration.h"
#include "modes/slotscell/GameCoreSlotsCell.h"
#include "modes/slotscell/LC_CardSlotsCell.h"
#include "modes/slotscell/SmallLineLess.h"
#include "modes/slotscell/SmallMachine.h"

namespace modes {

void RegisterSlotsCell() {
    RegisterRules<GameCoreSlotsCell>(data::GameMode::SlotsCell);
    RegisterComponent<LC_CardSlotsCell>("LC_CardSlotsCell");
    RegisterComponent<SlotsModeUI>("SlotsModeUI");
    RegisterComponent<SmallMachine>("SmallMachine");
    RegisterComponent<SmallLineLess>("SmallLineLess");
    framework::BinderRegistry::Add(SlotsModeUICtrl_Base::Binder());
    framework::BinderRegistry::Add(SmallMachineCtrl_Base::Binder());
}

}  // namespace modes
