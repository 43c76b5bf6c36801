#pragma once
// The developer entries `quindle --play STAGE --cards N [--stake B]` and `--bet-screen STAGE`: a
// scene with the UI root ("Canvas/UIRoot") whose entry object, once the game's start-up has run,
// stakes the round and opens the play screen, or opens the stage's bet screen (DevRoundStarter).
// With `--autoplay ROUNDS` the bot plays the rounds.
#include <optional>

#include "engine/Component.h"
#include "screens/dev/AutoPlayBot.h"
#include "screens/dev/DevRoundStarter.h"

namespace screens {

class PlayEntry : public engine::Component {
public:
    // Builds the UI root and the entry object in the active scene.
    static void BuildScene(const DevRoundStarter::Choice& choice, std::optional<AutoPlayBot::Options> bot);
    // The UI root the panel manager opens panels under ("Canvas/UIRoot"), with the UI system.
    static engine::GameObject* BuildUiRoot();
    // The round could not be started (a bad choice, too few chips, no start-up); held per engine.
    static bool Failed();

    DevRoundStarter::Choice choice;
    std::optional<AutoPlayBot::Options> bot;

protected:
    void Update() override;

private:
    static bool& FailedFlag();
};

}  // namespace screens
