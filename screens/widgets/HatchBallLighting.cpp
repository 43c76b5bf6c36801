/*
 * Waits for the animation's finish message and deactivates the object instead of destroying it, so
 * it can be shown again.
 */
#include "screens/widgets/HatchBallLighting.h"

#include "engine/GameObject.h"

namespace screens {

void HatchBallLighting::Awake() {
    AddMessageHandler("OnAnimationFinished", [this](const std::string&) { OnAnimationFinished(); });
}

void HatchBallLighting::OnAnimationFinished() { gameObject()->SetActive(false); }

}  // namespace screens
