/*
 * Loads the path finder's developer scenes from a small table that pairs each scene name with its
 * layout. Load checks the name, registers a build step and starts the scene; the build step brings
 * up the managers and the UI before it creates the layout. The component types must be registered
 * by then for the layout to use them. The scenes' components call NodeList to turn lists of paths
 * in their properties into nodes.
 */
#include "modes/devscenes/PathFinderScenes.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/PropertyReader.h"
#include "engine/ui/UiSystem.h"
#include "framework/managers/Debuger.h"
#include "framework/startup/AppStart.h"
#include "modes/devscenes/AStarTest.h"
#include "modes/devscenes/CubeTest.h"
#include "modes/devscenes/PathTesta.h"
#include "modes/devscenes/PointInfo.h"

namespace modes {

namespace {
struct SceneEntry {
    const char* name;
    const char* layout;
};
constexpr SceneEntry kScenes[] = {
    {"path-walk", "Prefabs/DevScenes/PathWalkTest"},
    {"path-ring", "Prefabs/DevScenes/PathRingTest"},
    {"path-grid", "Prefabs/DevScenes/PathGridTest"},
};

// Names must match exactly, so a scene name with anything appended is not found. The result points
// into the static table and stays valid.
const SceneEntry* Find(const std::string& scene) {
    for (const SceneEntry& entry : kScenes)
        if (scene == entry.name) return &entry;
    return nullptr;
}
}  // namespace

void PathFinderScenes::Register() {
    engine::ComponentRegistry::Register<AStarTest>("AStarTest");
    engine::ComponentRegistry::Register<PathTesta>("PathTesta");
    engine::ComponentRegistry::Register<PointInfo>("PointInfo");
    engine::ComponentRegistry::Register<CubeTest>("CubeTest");
}

bool PathFinderScenes::Load(engine::Engine& engine, const std::string& scene, std::string& error) {
    if (!Find(scene)) {
        error = "no developer scene named " + scene + " (the path scenes take no options)";
        return false;
    }
    // The lambda keeps its own copy of the name, because the caller's string may be gone by the
    // time the scene is built or loaded again.
    engine.RegisterScene(scene, [scene] { Build(scene); });
    engine.LoadScene(scene);
    return true;
}

bool PathFinderScenes::Build(const std::string& scene) {
    const SceneEntry* entry = Find(scene);
    // Build can be called directly, without the check in Load, so it looks the name up for itself.
    if (!entry) return false;
    // The walk reads the card size setting from the player record; the scenes' traces are what
    // they are for, so the developer log is on.
    framework::AppStart::StartManagersNow();
    framework::Debuger::debugEnable() = true;
    engine::UiSystem::Install();
    if (!engine::Layout::Instantiate(entry->layout, nullptr)) {
        engine::Log::Error(std::string("The path scene layout ") + entry->layout + " is missing");
        return false;
    }
    return true;
}

std::vector<engine::Ref<engine::GameObject>> PathFinderScenes::NodeList(const nlohmann::json& properties,
                                                                         const char* key,
                                                                         const engine::Component& owner, size_t limit) {
    std::vector<engine::Ref<engine::GameObject>> nodes;
    const auto list = properties.find(key);
    // A missing key gives an empty list without a warning, while a value of the wrong type is
    // reported below.
    if (list == properties.end()) return nodes;
    engine::PropertyReader p(properties, owner);
    if (!list->is_array()) {
        p.Warn(key, "is not a list of node paths");
        return nodes;
    }
    for (const nlohmann::json& entry : *list) {
        // Only nodes that were found count towards the limit. With a limit of 25 and 25 nodes
        // found, one more entry brings the warning and ends the loop, whether or not it names a
        // node.
        if (nodes.size() >= limit) {
            p.Warn(key, "holds more than " + std::to_string(limit) + " nodes; the rest are left out");
            break;
        }
        // An entry that is not a string becomes a null node and so gets the same warning as a path
        // that leads nowhere. Skipped entries leave no gap, so a node's place in the result can
        // differ from its place in the property.
        engine::GameObject* node = entry.is_string() ? owner.gameObject()->Find(entry.get<std::string>()) : nullptr;
        if (node)
            nodes.emplace_back(node);
        else
            p.Warn(key, "names no node: " + entry.dump());
    }
    return nodes;
}

}  // namespace modes
