#include "app/GameSetup.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "app/Gallery.h"
#include "core/devtools/CoreCommands.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "framework/startup/AppStart.h"
#include "goose/GooseTestScene.h"
#include "host/DesktopHost.h"

namespace app {

namespace {
// Developer scenes: each holds the entry component too, so the managers start as in the game.
struct DeveloperScene {
    const char* name;
    const char* help;
    void (*build)();
};
constexpr DeveloperScene kDeveloperScenes[] = {
    {"goose-test", "the goose screens, with buttons for eggs, fodder and days", &goose::GooseTestScene::Build},
};
}  // namespace

bool LoadFirstScene(engine::Engine& engine, const std::string& developerScene) {
    // On the desktop the host side is our own stand-in (bridge, billing store, ad network).
    host::DesktopHost::Install();
    if (!developerScene.empty()) {
        for (const DeveloperScene& scene : kDeveloperScenes) {
            if (developerScene != scene.name) continue;
            engine.RegisterScene(scene.name, scene.build);
            engine.LoadScene(scene.name);
            return true;
        }
        return false;
    }
    // The first scene holds the entry component; it starts the managers on its first frame.
    engine.RegisterScene("Main", [] {
        engine::GameObject::Create("AppStart")->AddComponent<framework::AppStart>();
        ShowGallery();
    });
    engine.LoadScene("Main");
    return true;
}

std::string DeveloperSceneHelp() {
    std::string text = "\nDeveloper scenes (--scene NAME):\n";
    for (const DeveloperScene& scene : kDeveloperScenes) {
        std::string name = scene.name;
        name.resize(std::max<size_t>(name.size() + 2, 20), ' ');
        text += "  " + name + scene.help + "\n";
    }
    return text;
}

bool StartUpSucceeded() { return !framework::AppStart::StartUpStopped(); }

int RunSubcommand(const std::string& name, const std::vector<std::string>& args) {
    if (name == "planner-sim") return core::CoreCommands::RunPlannerSim(args, std::cout, std::cerr);
    if (name == "round-sim") return core::CoreCommands::RunRoundSim(args, std::cout, std::cerr);
    std::fprintf(stderr, "quindle: unknown command %s\n", name.c_str());
    return 2;
}

std::string SubcommandHelp() { return core::CoreCommands::Help(); }

}  // namespace app
