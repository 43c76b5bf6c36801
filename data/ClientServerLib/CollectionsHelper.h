#pragma once
// Collection helpers of the table reader and the attached-data store.
#include <functional>

namespace ClientServerLib {

class CollectionsHelper {
public:
    // True for none or no elements.
    template <typename C>
    static bool IsEmpty(const C* collection) {
        return !collection || collection->empty();
    }
    // Stores updater(current value, or `defaultValue` when the key is absent) under the key and
    // returns the map; an absent map or updater changes nothing.
    template <typename Map, typename Key, typename Value>
    static Map* Update(Map* map, const Key& key, const std::function<Value(const Value&)>& updater,
                       const Value& defaultValue) {
        if (!map || !updater) return map;
        auto it = map->find(key);
        Value next = updater(it == map->end() ? defaultValue : it->second);
        (*map)[key] = std::move(next);
        return map;
    }
};

}  // namespace ClientServerLib
