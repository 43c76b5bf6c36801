#include "app/GameSetup.h"

#include <cstdio>
#include <iostream>
#include <optional>

#include "app/CommandLine.h"
#include "app/Gallery.h"
#include "core/devtools/CardTestScene.h"
#include "core/devtools/CoreCommands.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "framework/startup/AppStart.h"
#include "host/DesktopHost.h"
#include "screens/dev/AutoPlayBot.h"
#include "screens/dev/PlayEntry.h"

namespace app {

void LoadFirstScene(engine::Engine& engine, const CommandLine& cl) {
    // On the desktop the host side is our own stand-in (bridge, billing store, ad network).
    host::DesktopHost::Install();
    std::optional<screens::DevRoundStarter::Choice> round;
    if (cl.playStage) round = screens::DevRoundStarter::Choice{*cl.playStage, cl.playCards, cl.playStake};
    std::optional<screens::AutoPlayBot::Options> bot;
    if (cl.autoplayRounds) {
        bot = screens::AutoPlayBot::Options{};
        bot->rounds = *cl.autoplayRounds;
        bot->report = cl.report;
    }
    // The first scene holds the entry component; it starts the managers on its first frame.
    engine.RegisterScene("Main", [round, bot] {
        engine::GameObject::Create("AppStart")->AddComponent<framework::AppStart>();
        if (round) screens::PlayEntry::BuildScene(*round, bot);
        else ShowGallery();
    });
    engine.LoadScene("Main");
}

bool LoadDeveloperScene(engine::Engine& engine, const std::string& scene, std::string& error) {
    core::CardTestScene::Options options;
    if (!core::CardTestScene::ParseOptions(scene, options, error)) return false;
    engine.RegisterScene("CardTest", [options] {
        // The managers start at once, without the loading screen and the lobby that follow
        // them in the game.
        auto* start = engine::GameObject::Create("AppStart")->AddComponent<framework::AppStart>();
        start->SetEnabled(false);
        start->InitManager();
        engine::UiSystem::Install();
        core::CardTestScene::Create(options);
    });
    engine.LoadScene("CardTest");
    return true;
}

bool StartUpSucceeded() { return !framework::AppStart::StartUpStopped(); }

bool DeveloperRunSucceeded() {
    return !screens::PlayEntry::Failed() && !screens::AutoPlayBot::Failed() && screens::AutoPlayBot::Finished();
}

int RunSubcommand(const std::string& name, const std::vector<std::string>& args) {
    if (name == "planner-sim") return core::CoreCommands::RunPlannerSim(args, std::cout, std::cerr);
    if (name == "round-sim") return core::CoreCommands::RunRoundSim(args, std::cout, std::cerr);
    std::fprintf(stderr, "quindle: unknown command %s\n", name.c_str());
    return 2;
}

std::string SubcommandHelp() { return core::CoreCommands::Help(); }

}  // namespace app
