#pragma once
// What the lobby asks of the screens that sit around it (the rate and quit dialogs, the
// first-run tutorial). Their owners fill these when they register; the hooks are held per
// engine. Until they are filled the lobby stays usable: the rate step releases the chain at
// once, Escape opens nothing, and the tutorial counts as finished.
#include <functional>

namespace lobby {

struct LobbyHooks {
    // Opens the rate dialog; the dialog runs `released` when the player has answered.
    std::function<void(std::function<void()> released)> OpenRate;
    // Opens the quit dialog, or closes it when it is open.
    std::function<void()> OpenQuit;
    // The stored tutorial step (7 = finished).
    std::function<int()> GuideIndex;
    // Opens a tutorial step's overlay when the tutorial offers it.
    std::function<void(int step)> StartGuideStep;

    static LobbyHooks& Get();
};

}  // namespace lobby
