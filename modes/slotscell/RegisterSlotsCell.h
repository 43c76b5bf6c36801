#pragma once
namespace modes {

// The SlotsCell mode: rules "GameCoreSlotsCell", card "LC_CardSlotsCell", view "SlotsModeUI" with
// its machine "SmallMachine" and reels "SmallLineLess", and the view binders.
void RegisterSlotsCell();

}  // namespace modes
