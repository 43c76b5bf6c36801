#pragma once
// The component that holds the values attached to scene objects: one text-keyed value map per
// object, stored on a host object. A static cache speeds up finding a host's container; emptying
// it loses no value. Destroying the component drops its values.
#include <any>
#include <cstdint>
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace framework::CFramework {

class DataContaner : public engine::Component {
public:
    using ValueMap = std::map<std::string, std::any>;
    using ObjectMaps = std::map<uint64_t, ValueMap>;  // by the object's instance id

    static constexpr size_t cacheMaxCount = 50;

    // The object-to-map table of the DataContaner on `obj` (added when isForce), or null.
    static ObjectMaps* GetContaner(engine::GameObject* obj, bool isForce);
    static void ClearnCahce();
    static size_t CacheCount();

    ObjectMaps contaner;

protected:
    void OnDestroy() override;

private:
    static std::map<uint64_t, engine::Ref<DataContaner>>& allContaner();
};

}  // namespace framework::CFramework
