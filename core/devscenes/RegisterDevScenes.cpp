/*
 * Ties the name card-test and its help text to CardTestScene::Load; the name must stay equal to
 * the one ParseOptions compares with, or the scene refuses its own text.
 */
#include "core/devscenes/RegisterDevScenes.h"

#include "core/devscenes/CardTestScene.h"
#include "framework/devscenes/DeveloperScenes.h"

namespace core {

void RegisterDevScenes() {
    framework::DeveloperScenes::Add(
        {"card-test",
         "[:CARDS[:small|big[:auto]]] the planner test panel with live cards; with CARDS\n"
         "                      (1, 2, 4 or 6) a round is built at start, small|big sets the card\n"
         "                      size, auto daubs called numbers",
         &CardTestScene::Load});
}

}  // namespace core
