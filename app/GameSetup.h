#pragma once
// What the executable knows of the game beyond its layers (app/Layers.h): which scene comes
// first, and the developer subcommands.
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

// Loads the game's first scene, or the named developer scene ("name" or "name:options"); false,
// with `error` set, for an unknown scene or bad options.
bool LoadFirstScene(engine::Engine& engine, const std::string& developerScene, std::string& error);
// The developer scenes, one line each, for --help.
std::string DeveloperSceneHelp();
// False when the game's start-up stopped itself (missing or unreadable tables, ...).
bool StartUpSucceeded();
int RunSubcommand(const std::string& name, const std::vector<std::string>& args);
std::string SubcommandHelp();

}  // namespace app
