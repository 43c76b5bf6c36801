#pragma once
// The lobby's top bar, placed by the in-game screens that show it (the power-up draw panel, the
// golden-egg screen). The top bar belongs to the lobby layer, which is built above the screens:
// it fills LoadBackTopBar when it registers. Until then no top bar is placed (null).
#include <functional>

namespace engine {
class GameObject;
}

namespace screens {

struct TopBarHooks {
    // Places a top bar with its back button under `parent`; `onBack` runs after the bar's own
    // click when the back button is tapped. Returns the bar's object, or null.
    std::function<engine::GameObject*(engine::GameObject* parent, std::function<void()> onBack)> LoadBackTopBar;

    // The hooks of the running engine.
    static TopBarHooks& Get();
    // Calls LoadBackTopBar when it is filled; null otherwise.
    static engine::GameObject* PlaceBackTopBar(engine::GameObject* parent, std::function<void()> onBack);
};

}  // namespace screens
