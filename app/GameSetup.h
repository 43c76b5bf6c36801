#pragma once
// What the executable knows of the game beyond its layers (app/Layers.h): which scene comes
// first, and the developer subcommands.
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

struct CommandLine;

// The first scene: the gallery, or a round at once for the --play developer entry.
void LoadFirstScene(engine::Engine& engine, const CommandLine& cl);
// Loads a developer scene by its command-line name; false (with `error` set) for an unknown
// name or bad options.
bool LoadDeveloperScene(engine::Engine& engine, const std::string& scene, std::string& error);
// False when the game's start-up stopped itself (missing or unreadable tables, ...).
bool StartUpSucceeded();
// False when a developer entry could not do its job (a round that could not start, an
// autoplay that stalled or did not play every round).
bool DeveloperRunSucceeded();
int RunSubcommand(const std::string& name, const std::vector<std::string>& args);
std::string SubcommandHelp();

}  // namespace app
