#pragma once
// What the executable knows of the game beyond its layers (app/Layers.h): which scene comes
// first, and the developer subcommands.
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

// `scene`: empty for the game, else the name of a developer scene (false when unknown).
bool LoadFirstScene(engine::Engine& engine, const std::string& scene = {});
// False when the game's start-up stopped itself (missing or unreadable tables, ...).
bool StartUpSucceeded();
int RunSubcommand(const std::string& name, const std::vector<std::string>& args);
std::string SubcommandHelp();

}  // namespace app
