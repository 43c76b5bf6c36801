/*
 * Registers the GooseTestScene component and adds the "goose-test" developer scene, giving its
 * name, the help text that explains the optional ":egg" argument, and GooseTestScene::Load as the
 * function that loads it.
 */
#include "goose/devscenes/RegisterDevScenes.h"

#include "engine/ComponentRegistry.h"
#include "framework/devscenes/DeveloperScenes.h"
#include "goose/devscenes/GooseTestScene.h"

namespace goose {

void RegisterDevScenes() {
    engine::ComponentRegistry::Register<GooseTestScene>("GooseTestScene");
    framework::DeveloperScenes::Add({"goose-test",
                                     "[:egg] the goose screens, with buttons for eggs, fodder and days; egg: the\n"
                                     "                      found-egg popup opens at once",
                                     &GooseTestScene::Load});
}

}  // namespace goose
