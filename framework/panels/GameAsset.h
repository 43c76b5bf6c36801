#pragma once
// A panel layout reference: a group name and the layout's resource path, both kept in lower
// case. The registration key of a panel is the group followed directly by the path.
#include <string>

namespace framework {

class GameAsset {
public:
    GameAsset() = default;
    GameAsset(const std::string& asset, const std::string& prefab);

    std::string Key() const { return assetName + prefabName; }

    std::string assetName;
    std::string prefabName;
};

}  // namespace framework
