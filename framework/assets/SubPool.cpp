/*
 * Recycles copies of one layout, using the active flag as the only record of what is in use. Spawn
 * and Unspawn both send their notice while the copy is active: activation comes before "OnSpawn",
 * deactivation after "OnUnspawn".
 */
#include "framework/assets/SubPool.h"

#include <algorithm>

#include "engine/LayoutNode.h"

namespace framework {

SubPool::SubPool(engine::GameObject* parent, std::shared_ptr<const engine::LayoutAsset> prefab)
    : m_parent(parent), m_prefab(std::move(prefab)) {}

const std::string& SubPool::Name() const { return m_prefab->Root().name; }

engine::GameObject* SubPool::Spawn() {
    engine::GameObject* go = nullptr;
    for (const auto& ref : m_objects) {
        engine::GameObject* candidate = ref.Get();
        // Deactivating a copy by other means also frees it, so a later Spawn may hand it out
        // again.
        if (candidate && !candidate->ActiveSelf()) {
            go = candidate;
            break;
        }
    }
    if (!go) {
        go = engine::Layout::Instantiate(*m_prefab, m_parent.Get(), true);
        if (!go) return nullptr;
        // Listing the copy before the notice lets a handler already give it back through Unspawn.
        m_objects.emplace_back(go);
    }
    go->SetActive(true);
    go->Notify("OnSpawn");
    return go;
}

void SubPool::Unspawn(engine::GameObject* go) {
    if (!Contains(go)) return;
    go->Notify("OnUnspawn");
    go->SetActive(false);
}

void SubPool::UnspawnAll() {
    // Indexing survives a handler that spawns from this pool during the notice and makes the
    // vector grow; iterators would not.
    for (size_t i = 0; i < m_objects.size(); ++i) {
        engine::GameObject* go = m_objects[i].Get();
        if (go && go->ActiveSelf()) Unspawn(go);
    }
}

bool SubPool::Contains(const engine::GameObject* go) const {
    if (!go) return false;
    return std::any_of(m_objects.begin(), m_objects.end(), [go](const auto& ref) { return ref.Get() == go; });
}

}  // namespace framework
