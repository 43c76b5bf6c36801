#include "app/GameSetup.h"

#include <algorithm>
#include <optional>
#include <cstdio>
#include <iostream>

#include "app/CommandLine.h"
#include "app/Gallery.h"
#include "app/ServicesDemo.h"
#include "core/devtools/CardTestScene.h"
#include "core/devtools/CoreCommands.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "framework/startup/AppStart.h"
#include "goose/GooseTestScene.h"
#include "host/DesktopHost.h"
#include "lobby/rewards/RewardsTestScene.h"
#include "modes/devscenes/PathFinderScenes.h"
#include "screens/dev/AutoPlayBot.h"
#include "screens/dev/InGameScenes.h"
#include "screens/dev/PlayEntry.h"
#include "screens/dev/SummaryTestScene.h"

namespace app {

namespace {
// The card test panel with live cards. The managers start at once, without the loading screen
// and the lobby that follow them in the game.
bool LoadCardTest(engine::Engine& engine, const std::string& scene, std::string& error) {
    core::CardTestScene::Options options;
    if (!core::CardTestScene::ParseOptions(scene, options, error)) return false;
    engine.RegisterScene("CardTest", [options] {
        framework::AppStart::StartManagersNow();
        engine::UiSystem::Install();
        core::CardTestScene::Create(options);
    });
    engine.LoadScene("CardTest");
    return true;
}

bool LoadGooseTest(engine::Engine& engine, const std::string& scene, std::string& error) {
    if (scene != "goose-test") {
        error = "goose-test takes no options: " + scene;
        return false;
    }
    engine.RegisterScene("goose-test", &goose::GooseTestScene::Build);
    engine.LoadScene("goose-test");
    return true;
}

bool LoadSummaryTest(engine::Engine& engine, const std::string& scene, std::string& error) {
    screens::SummaryTestScene::Options options;
    if (!screens::SummaryTestScene::ParseOptions(scene, options, error)) return false;
    engine.RegisterScene("summary-test", [options] { screens::SummaryTestScene::Build(options); });
    engine.LoadScene("summary-test");
    return true;
}

// The store and the ads tried by mouse through the game's facades, over the game's start-up.
bool LoadServicesDemo(engine::Engine& engine, const std::string& scene, std::string& error) {
    if (!ServicesDemo::Names(scene)) {
        error = "no developer scene named " + scene;
        return false;
    }
    engine.RegisterScene("Main", [scene] {
        engine::GameObject::Create("AppStart")->AddComponent<framework::AppStart>();
        ServicesDemo::Show(scene);
    });
    engine.LoadScene("Main");
    return true;
}

// The in-game popups and panels, one at a time over a plain UI root.
bool LoadInGameScene(engine::Engine& engine, const std::string& scene, std::string& error) {
    if (!screens::InGameScenes::ParseOptions(scene, error)) return false;
    engine.RegisterScene("InGame", [scene] { screens::InGameScenes::Build(scene); });
    engine.LoadScene("InGame");
    return true;
}

// Developer scenes, named by the text before the first ':' of --scene; the loader gets the whole
// text and reads its own options.
struct DeveloperScene {
    const char* name;
    const char* help;
    bool (*load)(engine::Engine&, const std::string& scene, std::string& error);
};
constexpr DeveloperScene kDeveloperScenes[] = {
    {"card-test", "[:CARDS[:small|big[:auto]]] the planner test panel with live cards; with CARDS\n"
                  "                      (1, 2, 4 or 6) a round is built at start, small|big sets the card\n"
                  "                      size, auto daubs called numbers", &LoadCardTest},
    {"goose-test", "the goose screens, with buttons for eggs, fodder and days", &LoadGooseTest},
    {"summary-test", "[:PIECES[:double]] the round summary of a made-up four-card round with\n"
                     "                      PIECES puzzle pieces (default 3); double: both doubling power-ups",
     &LoadSummaryTest},
    {"services", "the store and the ads by mouse", &LoadServicesDemo},
    {"services-buy", "the same, pressing its buy button by itself after 3 s", &LoadServicesDemo},
    {"services-video", "the same, pressing its rewarded-video button", &LoadServicesDemo},
    {"services-interstitial", "the same, pressing its interstitial button", &LoadServicesDemo},
    {"services-earn", "the earn-chips panel", &LoadServicesDemo},
    {"path-walk", "the walking figure along waypoints; the right mouse button walks on", &modes::PathFinderScenes::Load},
    {"path-ring", "10 x 10 points: clicks set start and end, Q W E grey the rings around the end", &modes::PathFinderScenes::Load},
    {"path-grid", "5 x 5 cells with obstacles: Q walks the way from the top left to the bottom right", &modes::PathFinderScenes::Load},
    {"free-bonus", "[:due] the lobby's free bonus beside a chips counter; due: collectable at once", &lobby::RewardsTestScene::Load},
    {"level-up", "[:LEVEL] a level-up to LEVEL (default the next) with its reward popup", &lobby::RewardsTestScene::Load},
    {"puzzle-reward", "[:N] the puzzle step reward popup for the reward N (default 1: hourly bonus + 1)", &lobby::RewardsTestScene::Load},
    {"chips-popup", "[:KIND:AMOUNT] the chips reward popup (kind 0 coins, 1 chips)", &LoadInGameScene},
    {"golden-egg", "the golden-egg screen", &LoadInGameScene},
    {"collect-effect", "[:INDEX] the collect effect, every 3 s", &LoadInGameScene},
    {"collect-tip", "the collect-item tip panel", &LoadInGameScene},
    {"powerup-draw", "[:BAGS[:vip]] the power-up draw panel, drawing BAGS bags by itself", &LoadInGameScene},
};
}  // namespace

bool LoadFirstScene(engine::Engine& engine, const std::string& developerScene, std::string& error) {
    // On the desktop the host side is our own stand-in (bridge, billing store, ad network).
    host::DesktopHost::Install();
    if (!developerScene.empty()) {
        const std::string name = developerScene.substr(0, developerScene.find(':'));
        for (const DeveloperScene& scene : kDeveloperScenes)
            if (name == scene.name) return scene.load(engine, developerScene, error);
        error = "no developer scene named " + name;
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

void LoadPlayScene(engine::Engine& engine, const CommandLine& cl) {
    host::DesktopHost::Install();
    screens::DevRoundStarter::Choice round{cl.playStage.value_or(0), cl.playCards, cl.playStake};
    if (cl.betScreenStage) round = {*cl.betScreenStage, cl.autoplayCards, std::nullopt, true};
    std::optional<screens::AutoPlayBot::Options> bot;
    if (cl.autoplayRounds) {
        bot = screens::AutoPlayBot::Options{};
        bot->rounds = *cl.autoplayRounds;
        bot->report = cl.report;
        bot->betScreenCards = cl.autoplayCards;
        bot->leaveByLobby = cl.autoplayLeaveByLobby;
    }
    // The first scene holds the entry component; it starts the managers on its first frame.
    engine.RegisterScene("Main", [round, bot] {
        engine::GameObject::Create("AppStart")->AddComponent<framework::AppStart>();
        screens::PlayEntry::BuildScene(round, bot);
    });
    engine.LoadScene("Main");
}

bool DeveloperRunSucceeded() {
    return !screens::PlayEntry::Failed() && !screens::AutoPlayBot::Failed() && screens::AutoPlayBot::Finished();
}

std::string DeveloperSceneHelp() {
    std::string text = "\nDeveloper scenes (--scene NAME):\n";
    for (const DeveloperScene& scene : kDeveloperScenes) {
        std::string name = scene.name;
        name.resize(std::max<size_t>(name.size() + 1, 20), ' ');
        text += "  " + name + scene.help + "\n";
    }
    return text;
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
