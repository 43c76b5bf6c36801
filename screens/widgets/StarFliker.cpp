/*
 * Makes a star blink at random intervals by switching its image and animator on and off together.
 */
#include "screens/widgets/StarFliker.h"

#include "engine/GameObject.h"
#include "engine/Random.h"

namespace screens {

void StarFliker::Awake() {
    startImage = gameObject()->GetComponent<engine::Image>();
    animator = gameObject()->GetComponent<engine::Animator>();
}

void StarFliker::SetShown(bool shown) {
    if (engine::Image* image = startImage.Get()) image->SetEnabled(shown);
    if (engine::Animator* anim = animator.Get()) anim->SetEnabled(shown);
}

engine::Coroutine StarFliker::LoopFlicker() {
    // The condition is tested after a full blink, so one blink plays even when loop is false, and
    // clearing it lets the current one finish.
    do {
        // A new pause is drawn for each blink.
        loopTime = engine::Random::Range(intervalTime.x, intervalTime.y);
        co_await engine::WaitForSeconds(loopTime);
        SetShown(true);
        co_await engine::WaitForSeconds(animTime);
        SetShown(false);
        co_await engine::WaitForSeconds(0.2f);
    } while (loop);
}

}  // namespace screens
