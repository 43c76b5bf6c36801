/*
 * Holds an asset name and a prefab name in lower case, so names given in different letter case end
 * up equal.
 */
#include "framework/GameAsset.h"

#include <algorithm>
#include <cctype>

namespace framework {
namespace {
std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

GameAsset::GameAsset(const std::string& asset, const std::string& prefab) : assetName(Lower(asset)), prefabName(Lower(prefab)) {}

}  // namespace framework
