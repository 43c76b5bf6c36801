#pragma once
// Values attached to a scene object `obj`, kept in the DataContaner of a host object (obj itself
// when no host is given), in the map stored under obj. A value read as the wrong type is a
// warning and the default.
#include <any>
#include <functional>
#include <string>
#include <typeinfo>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Guard.h"
#include "framework/managers/DataContaner.h"
#include "framework/managers/Util.h"

namespace framework::CFramework {

class AttachDataExtention {
public:
    // The value map of obj on host, created when missing; null when either is absent.
    static DataContaner::ValueMap* GetContaner(engine::GameObject* obj, engine::GameObject* host);

    static void AddData(engine::GameObject* obj, const std::string& key, std::any data, engine::Component* host = nullptr) {
        if (key.empty()) return;
        if (auto* map = GetContaner(obj, HostOf(obj, host))) (*map)[key] = std::move(data);
    }

    template <typename T>
    static T GetData(engine::GameObject* obj, const std::string& key, T defaultValue = T{}, engine::Component* host = nullptr) {
        if (key.empty()) return defaultValue;
        auto* map = GetContaner(obj, HostOf(obj, host));
        if (!map) return defaultValue;
        auto it = map->find(key);
        if (it == map->end()) return defaultValue;
        if (!it->second.has_value()) return T{};
        if (const T* value = std::any_cast<T>(&it->second)) return *value;
        Util::LogException(TypeError(key, it->second));
        return defaultValue;
    }

    // value = seter(current value as T, or defaultValue when missing); a failure leaves it.
    template <typename T>
    static void UpdateData(engine::GameObject* obj, const std::string& key, const std::function<T(const T&)>& seter,
                           T defaultValue = T{}, engine::Component* host = nullptr) {
        if (key.empty() || !seter) return;
        auto* map = GetContaner(obj, HostOf(obj, host));
        if (!map) return;
        try {
            auto it = map->find(key);
            T current = defaultValue;
            if (it != map->end() && it->second.has_value()) {
                const T* value = std::any_cast<T>(&it->second);
                if (!value) throw std::bad_any_cast();
                current = *value;
            }
            (*map)[key] = seter(current);
        } catch (...) {
            Util::LogException("UpdateData " + key + ": " + engine::FailureReason(std::current_exception()));
        }
    }

    static void RemoveData(engine::GameObject* obj, const std::string& key, engine::Component* host = nullptr);
    static bool HasData(engine::GameObject* obj, const std::string& key, engine::Component* host = nullptr);

private:
    static engine::GameObject* HostOf(engine::GameObject* obj, engine::Component* host) {
        return host ? host->gameObject() : obj;
    }
    static std::string TypeError(const std::string& key, const std::any& stored);
};

}  // namespace framework::CFramework
