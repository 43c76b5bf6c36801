#pragma once
// The Whac-a-Mole view on a card: the mole (ducking and popping up from cell to cell), the holes
// it leaves on the cells it took, and the hammer that strikes it. The card drives it; every
// callback it is handed runs at the end of an animation, through the card's own weak handle.
#include <functional>
#include <map>

#include "core/views/LC_Cell.h"
#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/ArmatureComponent.h"
#include "modes/whacamole/WhacaMoleModeUICtrl_Base.h"

namespace modes {

class WhacaMoleModeUI : public WhacaMoleModeUICtrl_Base {
public:
    using Action = std::function<void()>;

    static inline const std::string kPopUp = "newAnimation";
    static inline const std::string kDuck = "backwards";
    static constexpr float kTextDelay = 0.5f;    // from the pop-up to the taken cell's number rising
    static constexpr float kTextRise = 90.0f;
    static constexpr float kTextSeconds = 0.5f;
    static constexpr float kHammerGrow = 0.68f;
    static constexpr float kHintWait = 0.5f;
    static constexpr float kHammerMove = 0.58f;
    static constexpr float kAfterMove = 0.6f;
    static constexpr float kAfterSwing = 1.1f;
    static constexpr float kAfterHit = 0.2f;

    engine::Ref<engine::ArmatureComponent> moleFadeAnim;
    // Card position of a taken cell -> the hole placed on it (the latest one).
    std::map<int, engine::Ref<engine::GameObject>> dictOfHole;
    // True from the moment the mole starts to duck until it has popped up again.
    bool inMove = false;

    // Binds the children, takes the mole's armature and hides the mole, the hole template and
    // the hammer.
    void Init();
    // The mole pops up in the cell and takes it: a hole is made, the cell's number rises and the
    // cell view goes; action runs when the mole stands.
    void WhacLC_Cell(core::LC_Cell* lC_Cell, Action action);
    // The mole pops up again where it stands, taking nothing.
    void PopUpAgain(Action action);
    // The mole ducks; every hole not yet shown is shown; hidleOver runs when it is gone.
    void HidleMole(Action hidleOver);
    // The taken cell's number rises above the other cells, then the cell view is hidden.
    void MoveText(core::LC_Cell* lC_Cell);
    // The hammer grows on the cell, waits for the mole to stand still, strikes it and the mole
    // ducks; then checkBingoAnim runs.
    void GetHammer(core::LC_Cell* lC_Cell, Action checkBingoAnim);

private:
    void ShowMole(Action action);
    engine::Coroutine DoHint(Action checkBingoAnim);
};

}  // namespace modes
