#pragma once
// The round core's developer scenes (--scene NAME): the planner test panel with live cards.
// Run by the layer's registration function.
namespace core {

void RegisterDevScenes();

}  // namespace core
