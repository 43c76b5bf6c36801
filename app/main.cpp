// quindle: parses the command line, makes the engine, loads the first scene and runs frames.
// A headless run stops after --frames or --seconds (default: 120 frames); when it ends the
// application first loses focus and then quits, as a phone does when the player leaves.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameLoop.h"
#include "app/GameSetup.h"
#include "app/Layers.h"
#include "app/WindowLoop.h"
#include "data/RecordManager.h"
#include "engine/CrashPoint.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/startup/AppConst.h"
#include "host/DesktopHost.h"

namespace {
volatile std::sig_atomic_t interrupted = 0;
void OnSignal(int signal) { interrupted = signal; }  // which signal: the commands report it
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto parsed = app::CommandLine::Parse(argc, argv, error);
    if (!parsed) {
        std::fprintf(stderr, "quindle: %s\n\n%s", engine::Log::Escaped(error).c_str(), app::CommandLine::Usage().c_str());
        return 2;
    }
    app::CommandLine cl = std::move(*parsed);
    if (cl.help) {
        std::fputs(app::CommandLine::Usage().c_str(), stdout);
        std::fputs(app::DeveloperSceneHelp().c_str(), stdout);
        std::fputs(app::SubcommandHelp().c_str(), stdout);
        return 0;
    }
    // An autoplay runs until its rounds are played (or it stalls); other headless runs stop.
    if (cl.headless && !cl.frames && !cl.seconds && !cl.autoplayRounds) cl.frames = 120;

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // The game, and a command given --data-dir, claim the data folder before anything else
    // touches it and hold it to the very end (the engine saves on its way out). A command
    // without --data-dir keeps its statistics in memory and leaves the player's folder alone.
    const bool usesDataFolder = cl.subcommand.empty() || !cl.dataDir.empty();
    std::optional<engine::DataFolder> dataFolder;
    // Every folder the game writes in is checked: the data folder itself, the save file's and
    // the desktop store's.
    const std::vector<std::filesystem::path> writtenFolders = {data::RecordManager::kRecordFolder,
                                                               host::DesktopHost::kStoreFolder};
    if (usesDataFolder && !(dataFolder = engine::DataFolder::Claim(cl.dataDir, error, writtenFolders))) {
        std::fprintf(stderr, "quindle: %s\n", engine::Log::Escaped(error).c_str());
        return 1;
    }

    engine::EngineOptions options;
    options.headless = cl.headless;
    options.dataDir = dataFolder ? dataFolder->Path() : cl.dataDir;
    options.openPreferences = usesDataFolder;
    options.resourceDir = cl.resourceDir;
    options.seed = cl.seed;
    engine::Engine engine(options);
    app::RegisterLayers();

    if (!cl.subcommand.empty())
        return app::RunSubcommand(cl.subcommand, cl.subcommandArgs, [] { return static_cast<int>(interrupted); });

    app::WindowLoop window;
    if (!window.Open(cl, error)) {
        std::fprintf(stderr, "quindle: %s (try --headless)\n", engine::Log::Escaped(error).c_str());
        return 1;
    }
    if (cl.developer) framework::AppConst::DeveloperTools = true;
    engine::CrashPoint::Arm(cl.crashAt);
    if (cl.openAllLevels) framework::AppConst::openAllLevel = framework::AppConst::openAllLevelFlag = true;
    if (cl.playStage || cl.betScreenStage) {
        app::LoadPlayScene(engine, cl);
    } else if (!app::LoadFirstScene(engine, cl, error)) {
        std::fprintf(stderr, "quindle: %s\n%s", engine::Log::Escaped(error).c_str(), app::DeveloperSceneHelp().c_str());
        return 2;
    }
    if (!cl.playStage && !cl.betScreenStage && !app::InstallLobbyBot(cl)) return 1;
    app::RunFrames(engine, cl, &interrupted, [&] { return window.RunFrame(engine); });
    const bool saved = window.Finish();
    app::EndRun(engine);
    // Progress the save file does not hold is lost with the run: the player is told, and so
    // is whatever started the game.
    const std::string unsaved = app::UnsavedProgress();
    if (!unsaved.empty())
        std::fprintf(stderr, "quindle: the progress of this run could not be saved (%s); the save file keeps the last progress saved\n",
                     unsaved.c_str());
    // A start-up that stopped itself is a failed run, not a clean exit.
    return saved && unsaved.empty() && app::StartUpSucceeded() && app::DeveloperRunSucceeded() ? 0 : 1;
}
