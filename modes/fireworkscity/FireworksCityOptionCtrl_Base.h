#pragma once
// Widget binder of the Fireworks City view (the card's child "FireworksCityOption"); paths are
// relative to the view's node. Binds nothing to events. Rocket_IC holds the rocket's own nodes.
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "framework/panels/BasePanel.h"
#include "framework/panels/CtrlBinder.h"
#include "screens/effects/FireParticleEx.h"

namespace modes {

class FireworksCityOptionCtrl_Base : public framework::BasePanel {
public:
    // The rocket and the points along its fuse; fusePos5 is at the rocket's foot.
    struct Rocket_IC {
        engine::RectTransform* self = nullptr;
        engine::RectTransform* fusePos1 = nullptr;
        engine::RectTransform* fusePos2 = nullptr;
        engine::RectTransform* fusePos3 = nullptr;
        engine::RectTransform* fusePos4 = nullptr;
        engine::RectTransform* fusePos5 = nullptr;
        // Binds the holder from the rocket's node (nullptr leaves it empty).
        explicit Rocket_IC(engine::RectTransform* rocket = nullptr);
    };

    static const framework::CtrlBinder<FireworksCityOptionCtrl_Base>& Binder();
    void FindObjs() { Binder().FindObjs(*this, *gameObject()); }
    void InitUIEvent() { Binder().InitUIEvent(*this); }

    engine::RectTransform* _rocket = nullptr;
    screens::FireParticleEx* _fireworksEffect_0 = nullptr;  // the fires of columns 0 to 4
    screens::FireParticleEx* _fireworksEffect_1 = nullptr;
    screens::FireParticleEx* _fireworksEffect_2 = nullptr;
    screens::FireParticleEx* _fireworksEffect_3 = nullptr;
    screens::FireParticleEx* _fireworksEffect_4 = nullptr;
    engine::RectTransform* _fireworksArmature = nullptr;   // holds the fireworks animation
    engine::RectTransform* _cellExplosion = nullptr;       // template of a daubed cell's burst
};

}  // namespace modes
