/*
 * Passes requests for a top bar to a per-engine hook, returning null without using onBack when the
 * hook or parent is missing.
 */
#include "screens/widgets/TopBarHooks.h"

#include "engine/Engine.h"

namespace screens {

TopBarHooks& TopBarHooks::Get() { return engine::Engine::Local<TopBarHooks>(); }

engine::GameObject* TopBarHooks::PlaceBackTopBar(engine::GameObject* parent, std::function<void()> onBack) {
    const auto& load = Get().LoadBackTopBar;
    if (!load || !parent) return nullptr;
    return load(parent, std::move(onBack));
}

}  // namespace screens
