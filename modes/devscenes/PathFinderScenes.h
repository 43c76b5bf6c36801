#pragma once
// The path finder's developer scenes: "path-walk" (AStarTest), "path-ring" (PathTesta) and
// "path-grid" (CubeTest), each a layout under Prefabs/DevScenes/.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {
class Engine;
}

namespace modes {

class PathFinderScenes {
public:
    // Registers the scenes' component types.
    static void Register();
    // Loads the scene of that name; false, with `error` set, for another name or options.
    static bool Load(engine::Engine& engine, const std::string& scene, std::string& error);
    // Builds a scene's content into the active scene (the scene's load step; tests call it).
    static bool Build(const std::string& scene);
    // The nodes named by a layout property holding a list of node paths (from the owner's
    // object), at most `limit`; a bad entry is logged and left out.
    static std::vector<engine::Ref<engine::GameObject>> NodeList(const nlohmann::json& properties, const char* key,
                                                                 const engine::Component& owner, size_t limit);
};

}  // namespace modes
