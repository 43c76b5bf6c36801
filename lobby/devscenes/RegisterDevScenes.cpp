/*
 * Registers the two scene components by name and adds the lobby's entries to the developer scene
 * list, each with its name, help text and loader. The loaders receive the whole scene text and
 * parse their own options.
 */
#include "lobby/devscenes/RegisterDevScenes.h"

#include "engine/ComponentRegistry.h"
#include "framework/devscenes/DeveloperScenes.h"
#include "lobby/devscenes/LobbyScenes.h"
#include "lobby/devscenes/MetaScene.h"
#include "lobby/devscenes/RewardsTestScene.h"

namespace lobby {

void RegisterDevScenes() {
    using framework::DeveloperScenes;
    // The rewards scene expects this component to come with its instantiated layout, so the type
    // must be registered before that scene is built.
    engine::ComponentRegistry::Register<RewardsTestScene>("RewardsTestScene");
    engine::ComponentRegistry::Register<MetaScene>("MetaScene");
    DeveloperScenes::Add({"dialog",
                          ":settings|settings-game|rate|quit|shop|shop-powerups  one of the dialogs over the lobby,\n"
                          "                      alone",
                          &LobbyScenes::LoadDialog});
    DeveloperScenes::Add({"lobby", "the lobby, without the loading screen", &LobbyScenes::LoadLobby});
    // This scene and the next two share one loader, which tells them apart by the name before the
    // colon. The names must therefore match those its parser compares with.
    DeveloperScenes::Add({"free-bonus", "[:due] the lobby's free bonus beside a chips counter; due: collectable at once",
                          &RewardsTestScene::Load});
    DeveloperScenes::Add({"level-up", "[:LEVEL] a level-up to LEVEL (default the next) with its reward popup", &RewardsTestScene::Load});
    DeveloperScenes::Add({"puzzle-reward", "[:N] the puzzle step reward popup for the reward N (default 1: hourly bonus + 1)",
                          &RewardsTestScene::Load});
    // The help text repeats the panel names by hand; keep it in step with the table in
    // MetaScene.cpp.
    DeveloperScenes::Add({"meta",
                          ":NAME a meta panel no screen opens (chipsshop, coinshop, keysshop, convert,\n"
                          "                      skinshop, jackpot, rank, task, fulfil, achievement, ranking, head,\n"
                          "                      username, msgbox) or the widgets (snap, carousel)",
                          &MetaScene::Load});
}

}  // namespace lobby
