#pragma once
// What the executable knows of the game beyond its layers (app/Layers.h): which scene comes
// first, and the developer subcommands.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

struct CommandLine;
// Loads the game's first scene (the loading screen, then the lobby; with --autoplay the bot
// plays from there), or the developer scene --scene names ("name" or "name:options"); false,
// with `error` set, for an unknown scene or bad options.
bool LoadFirstScene(engine::Engine& engine, const CommandLine& cl, std::string& error);
// The developer scenes, one line each, for --help.
std::string DeveloperSceneHelp();
// The developer entry --play: a round at once (with --autoplay, the bot plays it).
void LoadPlayScene(engine::Engine& engine, const CommandLine& cl);
// With --autoplay and no developer entry: the bot, which starts every round from the lobby.
// False (logged) when its report cannot be written.
bool InstallLobbyBot(const CommandLine& cl);
// False when the game's start-up stopped itself (missing or unreadable tables, ...).
bool StartUpSucceeded();
// Why the player's progress did not reach the save file by the end of the run (the last save
// failed), or empty when it did.
std::string UnsavedProgress();
// False when a developer entry could not do its job (a round that could not start, an
// autoplay that stalled or did not play every round).
bool DeveloperRunSucceeded();
// `stopSignal` gives the number of a signal that asks a long command to stop (0: none).
int RunSubcommand(const std::string& name, const std::vector<std::string>& args, const std::function<int()>& stopSignal);
std::string SubcommandHelp();

}  // namespace app
