/*
 * Looks the shared manager object up by name before creating it, so callers get the same object
 * while the scenes still hold it.
 */
#include "framework/managers/SingleObject.h"

namespace framework {

engine::GameObject* GameManagerObject() {
    engine::Engine& engine = engine::Engine::Current();
    if (engine::GameObject* existing = engine::GameObject::FindInScenes(kGameManagerObjectName)) return existing;
    engine::GameObject* created = engine::GameObject::Create(kGameManagerObjectName);
    engine.DontDestroyOnLoad(created);
    return created;
}

}  // namespace framework
