#pragma once
// The developer scene "gallery" shows the layout Prefabs/Gallery/Gallery, a gallery of UI
// widgets and catalogue pictures, to see how they look in a window or a screenshot.
#include <string>

namespace engine {
class Engine;
}

namespace framework {

class Gallery {
public:
    // Loads the scene: the managers start at once, then the gallery shows.
    static bool Load(engine::Engine& engine, const std::string& scene, std::string& error);
    // Installs the UI system and instantiates the gallery in the active scene.
    static void Show();
};

}  // namespace framework
