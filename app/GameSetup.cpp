#include "app/GameSetup.h"

#include <optional>
#include <cstdio>
#include <iostream>

#include "app/CommandLine.h"
#include "core/devtools/CoreCommands.h"
#include "data/RecordManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/devscenes/DeveloperScenes.h"
#include "framework/startup/AppStart.h"
#include "host/DesktopHost.h"
#include "screens/dev/AutoPlayBot.h"
#include "screens/dev/PlayEntry.h"

namespace app {

namespace {
std::optional<screens::AutoPlayBot::Options> BotOptions(const CommandLine& cl) {
    if (!cl.autoplayRounds) return std::nullopt;
    screens::AutoPlayBot::Options bot;
    bot.rounds = *cl.autoplayRounds;
    bot.report = cl.report;
    bot.betScreenCards = cl.autoplayCards;
    bot.leaveByLobby = cl.autoplayLeaveByLobby;
    bot.plain = cl.autoplayPlain;
    return bot;
}
}  // namespace

bool LoadFirstScene(engine::Engine& engine, const CommandLine& cl, std::string& error) {
    // On the desktop the host side is our own stand-in (bridge, billing store, ad network).
    host::DesktopHost::Install();
    // Each layer registers its own developer scenes (framework/devscenes/DeveloperScenes.h).
    if (!cl.scene.empty()) return framework::DeveloperScenes::Load(engine, cl.scene, error);
    // The first scene holds the UI root and the entry component, which opens the loading screen
    // and starts the managers on its first frame; the lobby follows the loading screen.
    engine.RegisterScene("Main", [] {
        screens::PlayEntry::BuildUiRoot();
        engine::GameObject::Create("AppStart")->AddComponent<framework::AppStart>();
    });
    engine.LoadScene("Main");
    return true;
}

void LoadPlayScene(engine::Engine& engine, const CommandLine& cl) {
    host::DesktopHost::Install();
    screens::DevRoundStarter::Choice round{cl.playStage.value_or(0), cl.playCards, cl.playStake};
    if (cl.betScreenStage) round = {*cl.betScreenStage, cl.autoplayCards, std::nullopt, true};
    // The managers start at once, without the loading screen and the lobby.
    engine.RegisterScene("Main", [round, bot = BotOptions(cl)] {
        framework::AppStart::StartManagersNow();
        screens::PlayEntry::BuildScene(round, bot);
    });
    engine.LoadScene("Main");
}

bool InstallLobbyBot(const CommandLine& cl) {
    std::optional<screens::AutoPlayBot::Options> bot = BotOptions(cl);
    if (!bot) return true;
    // Each round starts from the lobby and the summary goes back to it.
    bot->fromLobby = true;
    bot->leaveByLobby = true;
    bot->stage = cl.autoplayStage;
    // Without a stage of its own to play, the bot follows the first-run tour.
    bot->followTutorial = !cl.autoplayStage;
    return screens::AutoPlayBot::Install(*bot);
}

bool DeveloperRunSucceeded() {
    return !screens::PlayEntry::Failed() && !screens::AutoPlayBot::Failed() && screens::AutoPlayBot::Finished();
}

std::string DeveloperSceneHelp() { return framework::DeveloperScenes::Help(); }

bool StartUpSucceeded() { return !framework::AppStart::StartUpStopped(); }

std::string UnsavedProgress() {
    const data::RecordManager* record = data::RecordManager::TryInstance();
    return record ? record->SaveFailure() : std::string();
}

int RunSubcommand(const std::string& name, const std::vector<std::string>& args, const std::function<int()>& stopSignal) {
    if (name == "planner-sim") return core::CoreCommands::RunPlannerSim(args, std::cout, std::cerr, stopSignal);
    if (name == "round-sim") return core::CoreCommands::RunRoundSim(args, std::cout, std::cerr, stopSignal);
    std::fprintf(stderr, "quindle: unknown command %s\n", engine::Log::Escaped(name).c_str());
    return 2;
}

std::string SubcommandHelp() { return core::CoreCommands::Help(); }

}  // namespace app
