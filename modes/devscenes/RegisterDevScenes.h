#pragma once
// The modes' developer scenes (--scene NAME) and their component types: the path finder's
// scenes and Open Chest's box.
// Run by the layer's registration function.
namespace modes {

void RegisterDevScenes();

}  // namespace modes
