/*
 * Lowercases both parts on construction, so keys built from differently cased ASCII names are
 * equal.
 */
#include "framework/panels/GameAsset.h"
#include "engine/TextUtil.h"

#include <algorithm>
#include <cctype>

namespace framework {
GameAsset::GameAsset(const std::string& asset, const std::string& prefab) : assetName(engine::ToLowerAscii(asset)), prefabName(engine::ToLowerAscii(prefab)) {}

}  // namespace framework
