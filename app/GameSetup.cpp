#include "app/GameSetup.h"

#include <cstdio>
#include <iostream>

#include "app/Gallery.h"
#include "core/devtools/CoreCommands.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "framework/startup/AppStart.h"
#include "host/DesktopHost.h"

namespace app {

void LoadFirstScene(engine::Engine& engine) {
    // On the desktop the host side is our own stand-in (bridge, billing store, ad network).
    host::DesktopHost::Install();
    // The first scene holds the entry component; it starts the managers on its first frame.
    engine.RegisterScene("Main", [] {
        engine::GameObject::Create("AppStart")->AddComponent<framework::AppStart>();
        ShowGallery();
    });
    engine.LoadScene("Main");
}

bool StartUpSucceeded() { return !framework::AppStart::StartUpStopped(); }

int RunSubcommand(const std::string& name, const std::vector<std::string>& args, const std::function<int()>& stopSignal) {
    if (name == "planner-sim") return core::CoreCommands::RunPlannerSim(args, std::cout, std::cerr, stopSignal);
    if (name == "round-sim") return core::CoreCommands::RunRoundSim(args, std::cout, std::cerr, stopSignal);
    std::fprintf(stderr, "quindle: unknown command %s\n", name.c_str());
    return 2;
}

std::string SubcommandHelp() { return core::CoreCommands::Help(); }

}  // namespace app
