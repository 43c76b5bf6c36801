#pragma once
// What the executable knows of the game beyond its layers (app/Layers.h): which scene comes
// first, and the developer subcommands.
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

void LoadFirstScene(engine::Engine& engine);
// Loads a developer scene by its command-line name; false (with `error` set) for an unknown
// name or bad options.
bool LoadDeveloperScene(engine::Engine& engine, const std::string& scene, std::string& error);
// False when the game's start-up stopped itself (missing or unreadable tables, ...).
bool StartUpSucceeded();
int RunSubcommand(const std::string& name, const std::vector<std::string>& args);
std::string SubcommandHelp();

}  // namespace app
