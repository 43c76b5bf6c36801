#pragma once
// A star that can flicker: LoopFlicker waits a random 1-3 s, shows the star and its animation
// for animTime, hides them for 0.2 s and repeats. Nothing starts the loop by itself.
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"

namespace screens {

class StarFliker : public engine::Component {
public:
    engine::Ref<engine::Image> startImage;
    engine::Ref<engine::Animator> animator;
    float animTime = 1.4f;
    float loopTime = 0;
    bool loop = true;
    engine::Vector2 intervalTime{1, 3};

    engine::Coroutine LoopFlicker();

protected:
    void Awake() override;

private:
    void SetShown(bool shown);
};

}  // namespace screens
