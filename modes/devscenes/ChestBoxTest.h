#pragma once
// Developer scene "chest-box": Open Chest's box widget over a backdrop. The component on the
// scene's canvas places the widget, shows it with `boxes` boxes ({"type": "ChestBoxTest",
// "boxes": 3}), opens it 1.5 s later and starts over 3 s after the rewards are out.
#include <string>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "modes/openchest/BoxController.h"

namespace modes {

class ChestBoxTest : public engine::Component {
public:
    static constexpr int kMaxBoxes = 6;
    static constexpr float kOpenDelay = 1.5f;
    static constexpr float kAgainDelay = 3.0f;

    int boxes = 3;

    void ApplyProperties(const nlohmann::json& properties) override;
    void Start() override;

    // The scene loader of the developer scene table.
    static bool Load(engine::Engine& engine, const std::string& scene, std::string& error);

private:
    void ShowBox();
    engine::Ref<BoxController> box_;
};

}  // namespace modes
