#pragma once
// Re-usable copies of layouts by layout name ("Ball" is "Prefabs/Ball"), kept on the persistent
// manager object. Spawn returns an active copy (re-using a free one), Unspawn gives it back.
// A layout that cannot be loaded is logged and Spawn returns null.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "framework/managers/SingleObject.h"
#include "framework/assets/SubPool.h"

namespace framework {

class ObjectPool : public SingleObject<ObjectPool> {
public:
    void Init() override {}

    engine::GameObject* Spawn(const std::string& name);
    void Unspawn(engine::GameObject* go);
    void UnspawnAll();
    // The sub-pool of a layout name, or null (tests and diagnostics).
    SubPool* Pool(const std::string& name);

private:
    SubPool* RegisterNew(const std::string& name);

    std::vector<std::pair<std::string, std::unique_ptr<SubPool>>> m_pools;  // in registration order
};

}  // namespace framework
