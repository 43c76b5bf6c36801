#include "app/GameSetup.h"

#include <cstdio>
#include <iostream>

#include "app/Gallery.h"
#include "app/ServicesDemo.h"
#include "core/devtools/CoreCommands.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "framework/startup/AppStart.h"
#include "host/DesktopHost.h"

namespace app {

bool LoadFirstScene(engine::Engine& engine, const std::string& scene) {
    if (!scene.empty() && !ServicesDemo::Names(scene)) return false;
    // On the desktop the host side is our own stand-in (bridge, billing store, ad network).
    host::DesktopHost::Install();
    // The first scene holds the entry component; it starts the managers on its first frame.
    engine.RegisterScene("Main", [scene] {
        engine::GameObject::Create("AppStart")->AddComponent<framework::AppStart>();
        if (ServicesDemo::Names(scene)) ServicesDemo::Show(scene);
        else ShowGallery();
    });
    engine.LoadScene("Main");
    return true;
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
