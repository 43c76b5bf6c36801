#pragma once
// Plugs the goose side game into the game: its start-up step ("GooseryManager.Init", last of
// the managers), the fodder kind the round core puts on cards, and the component types and
// widget binders of its two screens.
namespace goose {

class GooseStartup {
public:
    static void RegisterStartSteps();
    static void RegisterComponents();
};

}  // namespace goose
