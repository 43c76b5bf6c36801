/*
 * Routes pooling requests to one SubPool per layout. Spawn looks a pool up by name and loads and
 * registers the layout only when none is found; Unspawn works the other way, asking the pools in
 * turn which one made the object, so callers need not remember the name.
 */
#include "framework/assets/ObjectPool.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/startup/SysDefine.h"

namespace framework {
namespace {
std::string TrimmedName(const std::string& text) {
    const size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return "";
    // For "  ab " the first kept index is 2 and the last is 3, so the length is 3 - 2 + 1 = 2.
    return text.substr(start, text.find_last_not_of(" \t\r\n") - start + 1);
}
}  // namespace

SubPool* ObjectPool::Pool(const std::string& name) {
    for (auto& [key, pool] : m_pools)
        if (key == name) return pool.get();
    return nullptr;
}

engine::GameObject* ObjectPool::Spawn(const std::string& name) {
    SubPool* pool = Pool(name);
    if (!pool) pool = RegisterNew(name);
    return pool ? pool->Spawn() : nullptr;
}

SubPool* ObjectPool::RegisterNew(const std::string& name) {
    const std::string path =
        TrimmedName(SysDefine::PrefabResourceDirPrefix).empty() ? name : SysDefine::PrefabResourceDirPrefix + "/" + name;
    auto prefab = engine::Resources::LoadLayout(path);
    if (!prefab) {
        engine::Log::Error("ObjectPool: no layout to pool at " + path);
        return nullptr;
    }
    auto pool = std::make_unique<SubPool>(gameObject(), std::move(prefab));
    // The raw pointer is taken before the move empties `pool`; it stays valid when the vector
    // grows, since the SubPool itself does not move.
    SubPool* raw = pool.get();
    m_pools.emplace_back(raw->Name(), std::move(pool));
    return raw;
}

void ObjectPool::Unspawn(engine::GameObject* go) {
    for (auto& [key, pool] : m_pools) {
        if (pool->Contains(go)) {
            pool->Unspawn(go);
            return;
        }
    }
}

void ObjectPool::UnspawnAll() {
    for (auto& [key, pool] : m_pools) pool->UnspawnAll();
}

}  // namespace framework
