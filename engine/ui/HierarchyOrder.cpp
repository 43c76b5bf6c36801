/*
 * Collects sibling indices from the object up to its root, adds the scene rank last and reverses
 * the lot, so a parent's key is a prefix of its children's keys.
 */
#include "engine/ui/HierarchyOrder.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

std::vector<int> HierarchyOrder::Key(const GameObject& go) {
    std::vector<int> key;
    for (const GameObject* o = &go; o; o = o->Parent()) key.push_back(o->SiblingIndex());
    const Scene* scene = go.GetScene();
    Engine* engine = Engine::TryCurrent();
    key.push_back(engine && scene == &engine->ActiveScene() ? 0 : engine && scene == &engine->PersistentScene() ? 1 : 2);
    std::reverse(key.begin(), key.end());
    return key;
}

}  // namespace engine
