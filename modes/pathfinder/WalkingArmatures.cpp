/*
 * Switches a walking figure between four armatures so that one facing the way of the step is
 * shown. Load must fill the references first; after that ShowFront sets the standing pose and
 * DoMoveAnim swaps armatures step by step. Both record their choice in currentArmature, which
 * tells the next DoMoveAnim what to stop and hide.
 */
#include "modes/pathfinder/WalkingArmatures.h"

#include <cmath>

#include "engine/Log.h"

namespace modes {

namespace {
engine::ArmatureComponent* ArmatureUnder(engine::GameObject* player, const char* name) {
    engine::GameObject* node = player->Find(name);
    engine::ArmatureComponent* armature = node ? node->GetComponent<engine::ArmatureComponent>() : nullptr;
    if (!armature) engine::Log::Error(std::string("Walking figure ") + player->Name() + ": no armature " + name);
    return armature;
}

void Show(const engine::Ref<engine::ArmatureComponent>& armature, bool shown) {
    if (engine::ArmatureComponent* a = armature.Get()) a->gameObject()->SetActive(shown);
}
}  // namespace

bool WalkingArmatures::Load(engine::GameObject* player) {
    if (!player) {
        engine::Log::Error("Walking figure: no player node");
        return false;
    }
    playerBackArmature = ArmatureUnder(player, "PlayerBackArmature");
    playerLeftArmature = ArmatureUnder(player, "PlayerLeftArmature");
    playerRightArmature = ArmatureUnder(player, "PlayerRightArmature");
    playerFrontArmature = ArmatureUnder(player, "PlayerFrontArmature");
    // Tested only after all four lookups, so each missing armature gets its own log line.
    return playerBackArmature && playerLeftArmature && playerRightArmature && playerFrontArmature;
}

void WalkingArmatures::ShowFront() {
    Show(playerBackArmature, false);
    Show(playerLeftArmature, false);
    Show(playerRightArmature, false);
    Show(playerFrontArmature, true);
    currentArmature = playerFrontArmature;
}

engine::ArmatureComponent* WalkingArmatures::Pick(engine::Vector2 from, engine::Vector2 to, float threshold) const {
    // The horizontal test comes first and wins on diagonal steps: with threshold 0.5, a step from
    // (0, 0) to (1, 1) picks right. A difference equal to the threshold does not count.
    if (std::fabs(from.x - to.x) > threshold) return (from.x > to.x ? playerLeftArmature : playerRightArmature).Get();
    if (std::fabs(from.y - to.y) > threshold) return (from.y > to.y ? playerFrontArmature : playerBackArmature).Get();
    return playerLeftArmature.Get();
}

void WalkingArmatures::DoMoveAnim(engine::Vector2 from, engine::Vector2 to, engine::Vector2 playerPosition,
                                  float threshold) {
    if (to == playerPosition) return;
    // Empty before the first pose or step, in which case there is nothing to stop. When the same
    // armature is picked again, it is hidden, shown and played anew.
    if (engine::ArmatureComponent* playing = currentArmature.Get()) {
        playing->Stop();
        playing->gameObject()->SetActive(false);
    }
    currentArmature = Pick(from, to, threshold);
    engine::ArmatureComponent* next = currentArmature.Get();
    if (!next) return;
    next->gameObject()->SetActive(true);
    next->Play(kWalkAnimation, kWalkRepetitions);
}

}  // namespace modes
