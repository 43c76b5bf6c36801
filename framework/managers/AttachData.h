#pragma once
// Named values hung on arbitrary keys without adding fields to their classes: one table per
// pair of key and value types, living until Clearn.
#include <functional>
#include <map>

namespace framework::CFramework {

template <typename TKey, typename TData>
class AttachDataOf {
public:
    static void Attach(const TKey& key, TData data) { allAttaches()[key] = std::move(data); }
    static TData GetData(const TKey& key, TData dv = TData{}) {
        auto it = allAttaches().find(key);
        return it == allAttaches().end() ? dv : it->second;
    }
    static bool HasKey(const TKey& key) { return allAttaches().contains(key); }
    // entry = updater(current entry, or dv when there is none); nothing without an updater.
    static void Update(const TKey& key, const std::function<TData(const TData&)>& updater, TData dv = TData{}) {
        if (!updater) return;
        auto& table = allAttaches();
        auto it = table.find(key);
        table[key] = updater(it == table.end() ? dv : it->second);
    }
    static void Clearn() { allAttaches().clear(); }

private:
    static std::map<TKey, TData>& allAttaches() {
        static std::map<TKey, TData> table;
        return table;
    }
};

// Forwarding front: the type arguments pick the table.
class AttachData {
public:
    template <typename TKey, typename TData>
    static void Attach(const TKey& key, TData data) { AttachDataOf<TKey, TData>::Attach(key, std::move(data)); }
    template <typename TKey, typename TData>
    static TData GetData(const TKey& key, TData dv = TData{}) { return AttachDataOf<TKey, TData>::GetData(key, std::move(dv)); }
    template <typename TKey, typename TData>
    static bool HasKey(const TKey& key) { return AttachDataOf<TKey, TData>::HasKey(key); }
    template <typename TKey, typename TData>
    static void Update(const TKey& key, const std::function<TData(const TData&)>& updater, TData dv = TData{}) {
        AttachDataOf<TKey, TData>::Update(key, updater, std::move(dv));
    }
    template <typename TKey, typename TData>
    static void Clearn() { AttachDataOf<TKey, TData>::Clearn(); }
};

}  // namespace framework::CFramework
