/*
 * Finds an object's value map in two steps, from host to container and from object id to map, and
 * builds removal and presence tests on it.
 */
#include "framework/managers/AttachDataExtention.h"

namespace framework::CFramework {

DataContaner::ValueMap* AttachDataExtention::GetContaner(engine::GameObject* obj, engine::GameObject* host) {
    if (!engine::IsAlive(obj) || !engine::IsAlive(host)) return nullptr;
    DataContaner::ObjectMaps* maps = DataContaner::GetContaner(host, true);
    if (!maps) return nullptr;
    // The index operator adds an empty map on first use, so even HasData can create one. Map
    // entries do not move, so the pointer holds until this entry is erased.
    return &(*maps)[obj->InstanceId()];
}

void AttachDataExtention::RemoveData(engine::GameObject* obj, const std::string& key, engine::Component* host) {
    if (key.empty()) return;
    if (auto* map = GetContaner(obj, HostOf(obj, host))) map->erase(key);
}

bool AttachDataExtention::HasData(engine::GameObject* obj, const std::string& key, engine::Component* host) {
    if (key.empty()) return false;
    auto* map = GetContaner(obj, HostOf(obj, host));
    return map && map->contains(key);
}

std::string AttachDataExtention::TypeError(const std::string& key, const std::any& stored) {
    return "GetData " + key + ": the stored value is a " + stored.type().name() + ", not the type asked for";
}

}  // namespace framework::CFramework
