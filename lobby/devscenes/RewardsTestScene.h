#pragma once
// Developer scenes of the lobby's rewards, over the game's managers (the record of the data
// folder is used and changed as in the game):
//   free-bonus[:due]    the free bonus widget beside a chips counter; with "due" the bonus is
//                       due at once
//   level-up[:LEVEL]    a level-up to LEVEL (default: the next level) with its popup
//   puzzle-reward[:N]   the puzzle reward popup for the step reward N (default 1)
// A small status line shows the record's chips, level and free-bonus amount.
#include <string>

#include "engine/Component.h"
#include "engine/ui/Text.h"

namespace engine {
class Engine;
}

namespace lobby {

class RewardsTestScene : public engine::Component {
public:
    struct Choice {
        std::string name;
        int value = 0;
    };
    static inline const std::string kLayout = "Prefabs/DevScenes/RewardsTest";

    // Loads the scene of that name ("name" or "name:option"); false, with `error` set, for an
    // unknown name or option.
    static bool Load(engine::Engine& engine, const std::string& scene, std::string& error);
    // Builds the scene's content into the active scene (the scene's load step; tests call it).
    static bool Build(const std::string& scene);

protected:
    void Start() override;
    void Update() override;

private:
    static bool Parse(const std::string& scene, Choice& choice, std::string& error);
    static void Open(const Choice& choice);
    void ShowStatus();

    Choice choice_;
    engine::Ref<engine::Text> status_;
    int64_t shownChips_ = -1;
    int shownLevel_ = -1;
    int shownAmount_ = -1;
};

}  // namespace lobby
