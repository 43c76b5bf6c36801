#pragma once
// Loads assets by resource path and keeps those asked for (isCatch) in a cache keyed by path,
// for the life of the manager; makes copies of layouts. Reached through GetInstance(), which
// creates the scene object "_ResourceMgr" on first use (not kept across scene loads). A
// resource that cannot be loaded, or a copy that cannot be made, is logged and yields null.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/Component.h"
#include "engine/Layout.h"
#include "engine/Object.h"
#include "engine/Resources.h"

namespace framework {

class ResourcesManager : public engine::Component {
public:
    static ResourcesManager* GetInstance();

    // The asset of type T at path. A cached path answers from the cache only (null when the
    // cached asset is of another type).
    template <typename T>
    std::shared_ptr<const T> LoadResource(const std::string& path, bool isCatch) {
        if (auto it = ht.find(path); it != ht.end()) {
            if (it->second.type != std::type_index(typeid(T))) return nullptr;
            return std::static_pointer_cast<const T>(it->second.asset);
        }
        std::shared_ptr<const T> asset = LoadFromResources<T>(path);
        if (!asset) {
            LogMissing(path);
            return nullptr;
        }
        if (isCatch) ht.insert_or_assign(path, Entry{std::type_index(typeid(T)), asset});
        return asset;
    }

    // A copy of the layout at path, under parent (keeping its own local placement) or at the
    // scene root.
    engine::GameObject* LoadAsset(const std::string& path, bool isCatch, engine::GameObject* parent);

    size_t CachedCount() const { return ht.size(); }

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<const void> asset;
    };
    template <typename T>
    static std::shared_ptr<const T> LoadFromResources(std::string_view path) {
        if constexpr (std::is_same_v<T, engine::LayoutAsset>) return engine::Resources::LoadLayout(path);
        else if constexpr (std::is_same_v<T, engine::TextAsset>) return engine::Resources::LoadText(path);
        else return engine::Resources::Load<T>(path);
    }
    static void LogMissing(const std::string& path);

    static inline engine::Ref<ResourcesManager> _Instance;
    std::map<std::string, Entry> ht;
};

}  // namespace framework
