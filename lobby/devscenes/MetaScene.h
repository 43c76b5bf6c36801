#pragma once
// Developer scenes of the meta panels that no screen of the game opens: "meta:NAME" starts the
// managers, lays a backdrop with the UI root and opens one panel (filled with sample values
// where it waits for a message), so that it can be looked at and tried by mouse. "meta:snap"
// shows the three snap-scroll components, "meta:carousel" the page carousel.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

namespace engine {
class Engine;
}

namespace lobby {

class MetaScene : public engine::Component {
public:
    static constexpr const char* kLayout = "Prefabs/DevScenes/MetaScene";

    // Loads the scene named by the text of --scene ("name" or "name:options"); false, with
    // `error` set, for options it does not understand.
    static bool Load(engine::Engine& engine, const std::string& scene, std::string& error);
    // The panel names after "meta:", in help order.
    static const std::vector<std::string>& Names();
    static bool Known(const std::string& name);
    // The scene's content for a known name (run as the engine scene's builder).
    static void Build(const std::string& name);

    std::string panel;

protected:
    void Start() override;

private:
    void Open();
    void WireSnapReports();
    void Report(const std::string& line);
    engine::Ref<engine::Text> status_;
};

}  // namespace lobby
