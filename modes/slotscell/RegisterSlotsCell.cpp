#include "modes/slotscell/RegisterSlotsCell.h"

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
    RegisterViewBinder(SlotsModeUICtrl_Base::Binder(), "Card/SlotsModeUI");
    RegisterViewBinder(SmallMachineCtrl_Base::Binder(), "Card/SlotsModeUI/SmallMachine");
}

}  // namespace modes
