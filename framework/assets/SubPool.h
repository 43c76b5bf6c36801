#pragma once
// The pooled copies of one layout. A copy is free exactly when it is inactive; every copy ever
// made stays listed (a copy destroyed elsewhere is skipped). New copies go under the holder.
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Object.h"

namespace framework {

class SubPool {
public:
    SubPool(engine::GameObject* parent, std::shared_ptr<const engine::LayoutAsset> prefab);

    const std::string& Name() const;
    // The first free copy (or a new one), activated and sent "OnSpawn".
    engine::GameObject* Spawn();
    // Sends "OnUnspawn" and deactivates, when this pool made go.
    void Unspawn(engine::GameObject* go);
    void UnspawnAll();
    bool Contains(const engine::GameObject* go) const;
    size_t CopyCount() const { return m_objects.size(); }

private:
    engine::Ref<engine::GameObject> m_parent;
    std::shared_ptr<const engine::LayoutAsset> m_prefab;
    std::vector<engine::Ref<engine::GameObject>> m_objects;
};

}  // namespace framework
