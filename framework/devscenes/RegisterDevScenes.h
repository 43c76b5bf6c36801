#pragma once
// The framework's developer scenes (--scene NAME): the gallery of widgets and pictures.
// Run by the layer's registration function.
namespace framework {

void RegisterDevScenes();

}  // namespace framework
