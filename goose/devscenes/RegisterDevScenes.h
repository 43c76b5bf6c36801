#pragma once
// The goose game's developer scene (--scene NAME) and its component type.
// Run by the layer's registration function.
namespace goose {

void RegisterDevScenes();

}  // namespace goose
