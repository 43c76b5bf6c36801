#pragma once
// The four walking armatures of a figure that walks over a card ("PlayerBackArmature",
// "PlayerLeftArmature", "PlayerRightArmature", "PlayerFrontArmature" under its node) and the
// rule that picks one for a step: a step longer than the threshold across picks left or right,
// else one longer than the threshold up or down picks back (up) or front (down), else left.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/anim/ArmatureComponent.h"

namespace modes {

class WalkingArmatures {
public:
    static inline const std::string kWalkAnimation = "newAnimation";
    static constexpr int kWalkRepetitions = 999;
    // World units a step must exceed along an axis to face that way: larger with big cards.
    static float Threshold(bool cardSizeMode) { return cardSizeMode ? 0.88f : 0.5f; }

    engine::Ref<engine::ArmatureComponent> currentArmature;
    engine::Ref<engine::ArmatureComponent> playerBackArmature;
    engine::Ref<engine::ArmatureComponent> playerLeftArmature;
    engine::Ref<engine::ArmatureComponent> playerRightArmature;
    engine::Ref<engine::ArmatureComponent> playerFrontArmature;

    // Finds the four armatures under the player node; false (with an error line) when one is
    // missing. The ones found are kept.
    bool Load(engine::GameObject* player);
    // Hides back, left and right and shows the front armature (standing, facing the player).
    void ShowFront();
    // The armature for a step from `from` to `to` (world positions).
    engine::ArmatureComponent* Pick(engine::Vector2 from, engine::Vector2 to, float threshold) const;
    // Nothing when `to` is where the player stands; otherwise stops and hides the playing
    // armature and shows and plays the one for the step.
    void DoMoveAnim(engine::Vector2 from, engine::Vector2 to, engine::Vector2 playerPosition, float threshold);
};

}  // namespace modes
