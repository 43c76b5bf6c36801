#pragma once
// The light at the ball hatch: an animation event of its own object hides it when it ends.
#include "engine/Component.h"

namespace screens {

class HatchBallLighting : public engine::Component {
public:
    void OnAnimationFinished();

protected:
    void Awake() override;
};

}  // namespace screens
