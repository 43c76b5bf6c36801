/*
 * Chooses the scene a run starts with and builds it, and answers at the end whether the run went
 * well. LoadFirstScene looks the --scene text up in a table of loaders, or falls back to the
 * game's normal start; LoadPlayScene goes straight to a round or a bet screen. The loaders here
 * share one pattern: check the text, register a builder under a scene name, then load that name.
 * The command line reaches the autoplay bot through BotOptions, either inside the play scene or
 * through InstallLobbyBot, which goes with the normal start.
 */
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
#include "data/RecordManager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/UiSystem.h"
#include "framework/startup/AppStart.h"
#include "goose/GooseTestScene.h"
#include "lobby/settings/QuitPanel.h"
#include "lobby/settings/RatePanel.h"
#include "lobby/settings/SettingPanel.h"
#include "lobby/shop/ShopPanel.h"
#include "host/DesktopHost.h"
#include "lobby/rewards/RewardsTestScene.h"
#include "modes/devscenes/ChestBoxTest.h"
#include "modes/devscenes/PathFinderScenes.h"
#include "lobby/main/LobbyPanel.h"
#include "lobby/meta/MetaScene.h"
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
    // Bad options end here, before a scene is registered; the loaders below check their text first
    // as well.
    if (!core::CardTestScene::ParseOptions(scene, options, error)) return false;
    // The builder copies the options, so it does not depend on this call's local variables when
    // the scene is built.
    engine.RegisterScene("CardTest", [options] {
        framework::AppStart::StartManagersNow();
        engine::UiSystem::Install();
        core::CardTestScene::Create(options);
    });
    engine.LoadScene("CardTest");
    return true;
}

bool LoadGooseTest(engine::Engine& engine, const std::string& scene, std::string& error) {
    // The table is searched by the part before the colon, so "goose-test:duck" gets this far and
    // must be refused here.
    if (scene != "goose-test" && scene != "goose-test:egg") {
        error = "goose-test takes only the option egg: " + scene;
        return false;
    }
    const bool findEgg = scene == "goose-test:egg";
    engine.RegisterScene("goose-test", [findEgg] { goose::GooseTestScene::Build(findEgg); });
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
    // The services entries share this loader, and Names compares the whole text: "services:x"
    // finds the table entry "services" but is refused here.
    if (!ServicesDemo::Names(scene)) {
        error = "no developer scene named " + scene;
        return false;
    }
    engine.RegisterScene("Main", [scene] {
        // The demo's component uses the purchase facade and the record in its Start, so the
        // managers are started first.
        framework::AppStart::StartManagersNow();
        ServicesDemo::Show(scene);
    });
    engine.LoadScene("Main");
    return true;
}

// The in-game popups and panels, one at a time over a plain UI root.
bool LoadInGameScene(engine::Engine& engine, const std::string& scene, std::string& error) {
    if (!screens::InGameScenes::ParseOptions(scene, error)) return false;
    // Five table entries share this loader, so the builder gets the whole text to know which one
    // was asked for.
    engine.RegisterScene("InGame", [scene] { screens::InGameScenes::Build(scene); });
    engine.LoadScene("InGame");
    return true;
}

// The gallery of the game's widgets and catalogue pictures.
bool LoadGallery(engine::Engine& engine, const std::string& scene, std::string& error) {
    if (scene != "gallery") {
        error = "gallery takes no options: " + scene;
        return false;
    }
    engine.RegisterScene("Gallery", [] {
        framework::AppStart::StartManagersNow();
        ShowGallery();
    });
    engine.LoadScene("Gallery");
    return true;
}

// One of the dialogs over an empty UI root: dialog:settings, dialog:settings-game, dialog:rate,
// dialog:quit, dialog:shop (the chips tab), dialog:shop-powerups.
bool LoadDialog(engine::Engine& engine, const std::string& scene, std::string& error) {
    // "dialog:" is 7 characters, so "dialog:rate" gives "rate". Plain "dialog" has only 6, and
    // substr(7) on it would throw; it becomes an empty name, which matches no dialog.
    const std::string which = scene.size() > 7 ? scene.substr(7) : "";
    std::function<void()> open;
    if (which == "settings") open = [] { lobby::SettingPanel::Open(lobby::SettingType::Lobby); };
    else if (which == "settings-game") open = [] { lobby::SettingPanel::Open(lobby::SettingType::Game); };
    else if (which == "rate") open = [] { lobby::RatePanel::OnOpenRate({}); };
    else if (which == "quit") open = [] { lobby::QuitPanel::OpenQuit(); };
    else if (which == "shop") open = [] { lobby::ShopPanel::OpenShopPanel(lobby::ShopType::Chip, {}); };
    else if (which == "shop-powerups") open = [] { lobby::ShopPanel::OpenShopPanel(lobby::ShopType::PowerUps, {}); };
    // An unmatched name leaves the function empty. A new dialog needs a branch above, and its name
    // in this message and in the table's help.
    if (!open) {
        error = "dialog needs :settings, :settings-game, :rate, :quit, :shop or :shop-powerups: " + scene;
        return false;
    }
    engine.RegisterScene("Dialog", [open] {
        screens::PlayEntry::BuildUiRoot();
        framework::AppStart::StartManagersNow();
        // The dialog opens last, over the UI root and with the managers started.
        open();
    });
    engine.LoadScene("Dialog");
    return true;
}

// Copies the bot's settings from the command line; no value means that --autoplay was not given
// and no bot plays. The stage of --autoplay-stage is not copied here: InstallLobbyBot adds it for
// the bot that picks in the lobby.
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

// The lobby at once: the managers start without the loading screen, then the lobby opens.
bool LoadLobby(engine::Engine& engine, const std::string& scene, std::string& error) {
    if (scene != "lobby") {
        error = "lobby takes no options: " + scene;
        return false;
    }
    engine.RegisterScene("Lobby", [] {
        framework::AppStart::StartManagersNow();
        screens::PlayEntry::BuildUiRoot();
        lobby::LobbyPanel::Open();
    });
    engine.LoadScene("Lobby");
    return true;
}

// One meta panel that no screen opens, or the snap-scroll and carousel widgets: "meta:NAME".
bool LoadMetaScene(engine::Engine& engine, const std::string& scene, std::string& error) {
    // With "meta:rank" the colon is at 4 and the name is "rank"; without a colon the name is
    // empty.
    const size_t colon = scene.find(':');
    const std::string name = colon == std::string::npos ? "" : scene.substr(colon + 1);
    if (!lobby::MetaScene::Known(name)) {
        error = "meta takes one of:";
        // The names come from MetaScene, so the message follows that list by itself.
        for (const std::string& known : lobby::MetaScene::Names()) error += " " + known;
        return false;
    }
    engine.RegisterScene("meta", [name] { lobby::MetaScene::Build(name); });
    engine.LoadScene("meta");
    return true;
}

// Developer scenes, named by the text before the first ':' of --scene; the loader gets the whole
// text and reads its own options.
struct DeveloperScene {
    // Matched exactly against the text before the colon. Names must be unique, because the first
    // match wins.
    const char* name;
    // Printed after the padded name in --help; further lines bring their own indent to reach the
    // same column.
    const char* help;
    // Gets the text with its options, because several entries share a loader and it must tell them
    // apart.
    bool (*load)(engine::Engine&, const std::string& scene, std::string& error);
};
// An entry here is enough for both --scene and --help: LoadFirstScene searches the table and
// DeveloperSceneHelp prints it in this order.
constexpr DeveloperScene kDeveloperScenes[] = {
    {"card-test", "[:CARDS[:small|big[:auto]]] the planner test panel with live cards; with CARDS\n"
                  "                      (1, 2, 4 or 6) a round is built at start, small|big sets the card\n"
                  "                      size, auto daubs called numbers", &LoadCardTest},
    {"goose-test", "[:egg] the goose screens, with buttons for eggs, fodder and days; egg: the\n"
                   "                      found-egg popup opens at once", &LoadGooseTest},
    {"summary-test", "[:PIECES[:double]] the round summary of a made-up four-card round with\n"
                     "                      PIECES puzzle pieces (default 3); double: both doubling power-ups",
     &LoadSummaryTest},
    {"gallery", "the gallery of the game's widgets and pictures", &LoadGallery},
    {"dialog", ":settings|settings-game|rate|quit|shop|shop-powerups  one of the dialogs over the lobby,\n"
               "                      alone", &LoadDialog},
    {"lobby", "the lobby, without the loading screen", &LoadLobby},
    {"services", "the store and the ads by mouse", &LoadServicesDemo},
    {"services-buy", "the same, pressing its buy button by itself after 3 s", &LoadServicesDemo},
    {"services-video", "the same, pressing its rewarded-video button", &LoadServicesDemo},
    {"services-interstitial", "the same, pressing its interstitial button", &LoadServicesDemo},
    {"services-earn", "the earn-chips panel", &LoadServicesDemo},
    {"path-walk", "the walking figure along waypoints; the right mouse button walks on", &modes::PathFinderScenes::Load},
    {"path-ring", "10 x 10 points: clicks set start and end, Q W E grey the rings around the end", &modes::PathFinderScenes::Load},
    {"path-grid", "5 x 5 cells with obstacles: Q walks the way from the top left to the bottom right", &modes::PathFinderScenes::Load},
    {"chest-box", "Open Chest's box widget with three boxes, opening by itself", &modes::ChestBoxTest::Load},
    {"free-bonus", "[:due] the lobby's free bonus beside a chips counter; due: collectable at once", &lobby::RewardsTestScene::Load},
    {"level-up", "[:LEVEL] a level-up to LEVEL (default the next) with its reward popup", &lobby::RewardsTestScene::Load},
    {"puzzle-reward", "[:N] the puzzle step reward popup for the reward N (default 1: hourly bonus + 1)", &lobby::RewardsTestScene::Load},
    {"chips-popup", "[:KIND:AMOUNT] the chips reward popup (kind 0 coins, 1 chips)", &LoadInGameScene},
    {"golden-egg", "the golden-egg screen", &LoadInGameScene},
    {"collect-effect", "[:INDEX] the collect effect, every 3 s", &LoadInGameScene},
    {"collect-tip", "the collect-item tip panel", &LoadInGameScene},
    {"powerup-draw", "[:BAGS[:vip]] the power-up draw panel, drawing BAGS bags by itself", &LoadInGameScene},
    {"meta", ":NAME a meta panel no screen opens (chipsshop, coinshop, keysshop, convert,\n"
             "                      skinshop, jackpot, rank, task, fulfil, achievement, ranking, head,\n"
             "                      username, msgbox) or the widgets (snap, carousel)", &LoadMetaScene},
};
}  // namespace

// The host is installed before the scene is chosen, so developer scenes have it too. LoadPlayScene
// does not pass through here and installs it itself.
bool LoadFirstScene(engine::Engine& engine, const CommandLine& cl, std::string& error) {
    // On the desktop the host side is our own stand-in (bridge, billing store, ad network).
    host::DesktopHost::Install();
    const std::string& developerScene = cl.scene;
    if (!developerScene.empty()) {
        // Without a colon find gives npos and substr keeps the whole text; "free-bonus:due"
        // becomes "free-bonus".
        const std::string name = developerScene.substr(0, developerScene.find(':'));
        for (const DeveloperScene& scene : kDeveloperScenes)
            if (name == scene.name) return scene.load(engine, developerScene, error);
        error = "no developer scene named " + name;
        return false;
    }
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
    // With --bet-screen alone playStage is unset and the 0 is only a filler, as the next line
    // replaces the whole choice.
    screens::DevRoundStarter::Choice round{cl.playStage.value_or(0), cl.playCards, cl.playStake};
    // The bet screen takes its card count from --autoplay-cards, not --cards, and gets no stake:
    // "--bet-screen 3" gives stage 3, 4 cards, no stake and true.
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
    // Having no bot to install counts as success; false is left for an Install that failed.
    if (!bot) return true;
    // Each round starts from the lobby and the summary goes back to it.
    bot->fromLobby = true;
    // Overrides what BotOptions copied: on this path the summary is left by Lobby with or without
    // --autoplay-lobby.
    bot->leaveByLobby = true;
    bot->stage = cl.autoplayStage;
    // Without a stage of its own to play, the bot follows the first-run tour.
    bot->followTutorial = !cl.autoplayStage;
    return screens::AutoPlayBot::Install(*bot);
}

bool DeveloperRunSucceeded() {
    // Not having failed is not enough: the bot must report that it finished as well.
    return !screens::PlayEntry::Failed() && !screens::AutoPlayBot::Failed() && screens::AutoPlayBot::Finished();
}

std::string DeveloperSceneHelp() {
    std::string text = "\nDeveloper scenes (--scene NAME):\n";
    for (const DeveloperScene& scene : kDeveloperScenes) {
        std::string name = scene.name;
        // Pads to 20 columns but keeps at least one space after a longer name. With the two
        // leading spaces "lobby" gets its help after 22 columns, the indent of the table's
        // continuation lines; "services-interstitial" has 21 characters and is padded to 22
        // instead, so its help starts two columns further right.
        name.resize(std::max<size_t>(name.size() + 1, 20), ' ');
        text += "  " + name + scene.help + "\n";
    }
    return text;
}

bool StartUpSucceeded() { return !framework::AppStart::StartUpStopped(); }

std::string UnsavedProgress() {
    // A null record gives an empty text, which reads as nothing unsaved.
    const data::RecordManager* record = data::RecordManager::TryInstance();
    return record ? record->SaveFailure() : std::string();
}

// Returns the command's own result, or 2 for an unknown name. A new command needs a branch here,
// while its help text comes from CoreCommands.
int RunSubcommand(const std::string& name, const std::vector<std::string>& args, const std::function<int()>& stopSignal) {
    if (name == "planner-sim") return core::CoreCommands::RunPlannerSim(args, std::cout, std::cerr, stopSignal);
    if (name == "round-sim") return core::CoreCommands::RunRoundSim(args, std::cout, std::cerr, stopSignal);
    // The name is raw command-line text, so it is escaped before it is printed.
    std::fprintf(stderr, "quindle: unknown command %s\n", engine::Log::Escaped(name).c_str());
    return 2;
}

std::string SubcommandHelp() { return core::CoreCommands::Help(); }

}  // namespace app
