#pragma once
// The Square Bomb view on a card: the charge meter under the board, the launcher beside it, and
// the bomb's run over a square of four cells (gunsights aim from cell to cell, the launcher
// fires, a blast lands on each cell and clears those still shown). The card drives it; a
// blast's end calls back through the card's own weak handle.
#include <array>
#include <functional>

#include "core/views/LC_Cell.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "engine/anim/ArmatureComponent.h"
#include "engine/tween/Tween.h"
#include "modes/squarebomb/SquareBombModeUICtrl_Base.h"

namespace modes {

class SquareBombModeUI : public SquareBombModeUICtrl_Base {
public:
    using Square = std::array<engine::Ref<core::LC_Cell>, 4>;

    static inline const std::string kAnimation = "newAnimation";
    static constexpr float kFillSeconds = 0.5f;
    static constexpr float kAimStep = 0.25f;     // between two gunsights
    static constexpr float kAimMove = 0.35f;     // a gunsight's move to the next cell
    static constexpr float kAimHold = 0.8f;      // from the last gunsight to the launch
    static constexpr float kBlastToSound = 0.58f;
    static constexpr float kSoundToClear = 0.58f;

    engine::Ref<engine::ArmatureComponent> bombArmature;        // the blast template's armature
    engine::Ref<engine::ArmatureComponent> firingBombArmature;  // the launcher's armature
    engine::Tween tweenerCore;                                  // the meter's running fill tween

    // Binds the children, takes the two armatures and hides the blast and gunsight templates.
    void Init();
    // Tweens the meter to valueSet (a running fill is completed first); a full meter empties
    // once its fill has arrived.
    void UpdateFillAmount(float valueSet);
    // Runs the bomb over the four cells; overAnim is called once the cleared cells are hidden.
    void ShowFiringBomb(const Square& lC_Cells, std::function<void()> overAnim);
    // A copy of the blast template under the view (shown by the caller), and a copy of the
    // gunsight template under its parent.
    engine::ArmatureComponent* GetBombA();
    engine::Image* GetGunsightImage();

protected:
    // The first active frame: the launcher rests and the meter is empty.
    void Start() override;

private:
    engine::Coroutine DoBombAnimFight(Square cells, std::function<void()> overAnim);
    engine::Image* ShowGunsight(const Square& cells, size_t at);
};

}  // namespace modes
