/*
 * Fills the developer-scene table with one entry per scene name, each made of the name, the help
 * text for its options and a loader function. Five entries share the loader of InGameScenes, which
 * gets the scene text as an argument and so has to tell the scenes apart by the name before the
 * first colon.
 */
#include "screens/devscenes/RegisterDevScenes.h"

#include "framework/devscenes/DeveloperScenes.h"
#include "screens/devscenes/InGameScenes.h"
#include "screens/devscenes/SummaryTestScene.h"

namespace screens {

void RegisterDevScenes() {
    using framework::DeveloperScenes;
    DeveloperScenes::Add({"summary-test",
                          "[:PIECES[:double]] the round summary of a made-up four-card round with\n"
                          "                      PIECES puzzle pieces (default 3); double: both doubling power-ups",
                          &SummaryTestScene::Load});
    DeveloperScenes::Add({"chips-popup", "[:KIND:AMOUNT] the chips reward popup (kind 0 coins, 1 chips)", &InGameScenes::Load});
    DeveloperScenes::Add({"golden-egg", "the golden-egg screen", &InGameScenes::Load});
    DeveloperScenes::Add({"collect-effect", "[:INDEX] the collect effect, every 3 s", &InGameScenes::Load});
    DeveloperScenes::Add({"collect-tip", "the collect-item tip panel", &InGameScenes::Load});
    DeveloperScenes::Add({"powerup-draw", "[:BAGS[:vip]] the power-up draw panel, drawing BAGS bags by itself", &InGameScenes::Load});
}

}  // namespace screens
