#pragma once
// Small helpers the modes' views share: the node of a widget, a sound effect, a delayed action.
#include <functional>
#include <string>

#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace modes {

// The node a component (a transform, an image, ...) sits on; null for no component.
template <typename C>
engine::GameObject* NodeOf(C* component) {
    return component ? component->gameObject() : nullptr;
}

// Plays the sound effect `name` when the sound manager runs.
void PlaySound(const std::string& name);

// Runs `action` after `seconds` on the scheduler, bound to `owner`'s life; nothing runs when the
// scheduler does not.
void Later(const engine::Object* owner, std::function<void()> action, float seconds);

}  // namespace modes
