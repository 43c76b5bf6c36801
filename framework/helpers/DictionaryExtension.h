#pragma once
// Look-up with a default.
#include <utility>

namespace framework {

class DictionaryExtension {
public:
    // The value under key, or the default value when there is none.
    template <typename M, typename K>
    static typename M::mapped_type TryGet(const M& dict, const K& key) {
        auto it = dict.find(key);
        return it == dict.end() ? typename M::mapped_type{} : it->second;
    }
};

}  // namespace framework
