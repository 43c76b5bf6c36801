/*
 * Resolves a scene object to the value table in its DataContaner, trying a per-engine cache before
 * the component search. The returned pointer leads into the component and must not outlive it.
 */
#include "framework/managers/DataContaner.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace framework::CFramework {

namespace {
// The look-up cache, held per engine: the objects it names live in that engine only.
struct Lookups {
    std::map<uint64_t, engine::Ref<DataContaner>> cache;
};
}  // namespace

std::map<uint64_t, engine::Ref<DataContaner>>& DataContaner::allContaner() { return engine::Engine::Local<Lookups>().cache; }

DataContaner::ObjectMaps* DataContaner::GetContaner(engine::GameObject* obj, bool isForce) {
    if (!engine::IsAlive(obj)) return nullptr;
    auto& cache = allContaner();
    if (auto it = cache.find(obj->InstanceId()); it != cache.end()) {
        if (DataContaner* cached = it->second.Get()) return &cached->contaner;
        // The component behind this entry is gone, so the entry is dropped and the search below
        // runs again.
        cache.erase(it);
    }
    // Tested before the insert, so the cache can reach 51 entries before the next miss empties it.
    if (cache.size() > cacheMaxCount) cache.clear();
    DataContaner* found = obj->GetComponent<DataContaner>();
    if (!found && isForce) found = obj->AddComponent<DataContaner>();
    if (!found) return nullptr;
    cache[obj->InstanceId()] = found;
    return &found->contaner;
}

void DataContaner::ClearnCahce() { allContaner().clear(); }

size_t DataContaner::CacheCount() { return allContaner().size(); }

void DataContaner::OnDestroy() {
    contaner.clear();
    // Removes the entry by the same id that GetContaner stores it under.
    if (gameObject()) allContaner().erase(gameObject()->InstanceId());
}

}  // namespace framework::CFramework
