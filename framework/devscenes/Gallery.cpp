/*
 * Starts the widget gallery as an engine scene. Load registers a scene callback and then requests
 * that scene; the callback starts the managers before Show builds the layout.
 */
#include "framework/devscenes/Gallery.h"

#include "engine/Engine.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/UiSystem.h"
#include "framework/startup/AppStart.h"

namespace framework {

bool Gallery::Load(engine::Engine& engine, const std::string& scene, std::string& error) {
    // The whole text must match, so "gallery:x" is refused before anything is registered.
    if (scene != "gallery") {
        error = "gallery takes no options: " + scene;
        return false;
    }
    engine.RegisterScene("Gallery", [] {
        AppStart::StartManagersNow();
        Show();
    });
    engine.LoadScene("Gallery");
    return true;
}

void Gallery::Show() {
    engine::UiSystem::Install();
    if (!engine::Layout::Instantiate("Prefabs/Gallery/Gallery", nullptr))
        engine::Log::Error("The gallery layout Prefabs/Gallery/Gallery is missing");
}

}  // namespace framework
