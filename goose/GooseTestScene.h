#pragma once
// Developer scene "goose-test": the goose side game without a round or a lobby. The start-up
// sequence runs as in the game; a bar of developer buttons stands in for what rounds do (find
// an egg on a daub, collect Sun and Grass) and for the passing of days, and opens the hatch
// screen. A status line shows the goose, its stocks and the goose clock. "goose-test:egg" opens
// the found-egg popup at the start, as a daub that finds the egg does.
#include <string>

#include "engine/Component.h"
#include "engine/ui/Text.h"

namespace goose {

class GooseTestScene : public engine::Component {
public:
    static inline const std::string kLayout = "Prefabs/DevScenes/GooseTest";
    // Fills the active scene: the entry component, the developer switch, and the scene's
    // canvas with its UI root. Rescues go through the ads and purchase facades as in the game
    // (on the desktop: the host's stand-in ad network and billing store). With `findEgg` the
    // found-egg popup opens on the scene's first frame.
    static void Build(bool findEgg = false);

    void FindEgg();
    void CollectSun();
    void CollectGrass();
    void NextDay();
    void OpenGooseScreen();

protected:
    void Start() override;
    void Update() override;

private:
    void Bind(const char* path, void (GooseTestScene::*action)());
    void ShowStatus();
    engine::Ref<engine::Text> status_;
    float sinceStatus_ = 0;
    bool findEggAtStart_ = false;
};

}  // namespace goose
