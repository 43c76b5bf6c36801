#pragma once
// The Bomb Mode view over a card's cells: the bomb picture shown on a daubed bomb and the
// explosions over the cells its blast takes. The card drives it.
#include <functional>
#include <vector>

#include "core/views/LC_Cell.h"
#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "engine/anim/ArmatureComponent.h"
#include "modes/bombmode/BombModeModeUICtrl_Base.h"

namespace modes {

class BombModeModeUI : public BombModeModeUICtrl_Base {
public:
    // From the explosions' start to the taken cells' award and removal.
    static constexpr float kBlastSeconds = 1.2f;
    // From the explosions' start to the end callback.
    static constexpr float kExplosionSeconds = 2.0f;

    engine::Image* bombIcon() const { return _bombIcon; }

    // Binds the children and hides both templates.
    void Init();
    // Shows the bomb on lC_CellCenter and an explosion on every cell of bombCells; 1.2 s later
    // each of those cells plays the blast sound, gets its daub award once and is hidden (the bomb
    // picture goes with the first); overAnimEvent runs 2 s after the start.
    void ShowBomb(core::LC_Cell* lC_CellCenter, std::vector<core::LC_Cell*> bombCells, std::function<void()> overAnimEvent);
    // A copy of the bomb picture under "BombIconTf" at a world position, not shown yet.
    engine::Image* CrearBombImage(engine::Vector2 postion);
    // A copy of the explosion template beside it at a world position; the armature of its first
    // child (nullptr when there is none).
    engine::ArmatureComponent* GetNewBombArmature(engine::Vector2 worldPos);

private:
    engine::Coroutine DoBomb(engine::Ref<core::LC_Cell> center, std::vector<engine::Ref<core::LC_Cell>> cells,
                             std::function<void()> overAnimEvent);
    void BlastCell(engine::Ref<core::LC_Cell> cell, engine::Ref<engine::GameObject> bombPicture);
};

}  // namespace modes
