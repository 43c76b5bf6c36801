#pragma once
// The tutorial area of the lobby layer: creates the tutorial's manager in its start-up step and
// gives the lobby, the bet screen and the round core the stored step and the step openings.
namespace lobby {

void RegisterTutorial();

}  // namespace lobby
