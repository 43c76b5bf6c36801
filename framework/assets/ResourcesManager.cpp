/*
 * Finds or creates the single manager and turns loaded layouts into scene copies, with failures
 * logged along the way. LoadAsset relies on LoadResource for caching, so a repeated path can skip
 * the load but still gets a new copy.
 */
#include "framework/assets/ResourcesManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace framework {

ResourcesManager* ResourcesManager::GetInstance() {
    // The Ref yields null once the manager is destroyed, and a new one with an empty cache is then
    // created.
    if (ResourcesManager* live = _Instance.Get()) return live;
    _Instance = engine::GameObject::Create("_ResourceMgr")->AddComponent<ResourcesManager>();
    return _Instance.Get();
}

void ResourcesManager::LogMissing(const std::string& path) {
    engine::Log::Error("ResourcesManager/GetInstance()/TResource 提取的资源找不到，请检查。 path=" + path);
}

engine::GameObject* ResourcesManager::LoadAsset(const std::string& path, bool isCatch, engine::GameObject* parent) {
    auto layout = LoadResource<engine::LayoutAsset>(path, isCatch);
    engine::GameObject* copy = layout ? engine::Layout::Instantiate(*layout, parent, false) : nullptr;
    if (!copy) engine::Log::Error("ResourcesManager/LoadAsset()/克隆资源不成功，请检查。 path=" + path);
    return copy;
}

}  // namespace framework
