#include "app/GameSetup.h"

#include <cstdio>
#include <iostream>

#include "app/Gallery.h"
#include "core/devtools/CoreCommands.h"
#include "data/DataStartup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/RegisterAnimationComponents.h"
#include "engine/ui/RegisterUiComponents.h"
#include "framework/startup/AppStart.h"
#include "framework/startup/RegisterFrameworkComponents.h"

namespace app {

void RegisterAllComponents() {
    engine::RegisterUiComponents();
    engine::RegisterAnimationComponents();
    framework::RegisterFrameworkComponents();
    data::DataStartup::RegisterComponents();
}

void LoadFirstScene(engine::Engine& engine) {
    // The first scene holds the entry component; it starts the managers on its first frame.
    data::DataStartup::RegisterStartSteps();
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
