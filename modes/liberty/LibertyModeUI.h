#pragma once
// The Liberty view under a card's cells: the balance (beam and two trays with three slots
// each), the two counts and the templates of the flying icons. The card drives it.
#include <string>

#include "modes/liberty/LibertyModeUICtrl_Base.h"

namespace modes {

class LibertyModeUI : public LibertyModeUICtrl_Base {
public:
    static constexpr int kSlots = 3;

    // Binds the children; hides the icon templates and every tray slot.
    void Init();
    // Slot "ItemPos_" + number (1..3) of a tray, or nullptr.
    static engine::RectTransform* Slot(engine::RectTransform* tray, int number);
    // Shows slots 1..count of a tray.
    static void ShowSlots(engine::RectTransform* tray, int count);
    // The count texts: "s/3" and "t/3".
    void ShowAmounts(int statues, int torches);
};

}  // namespace modes
