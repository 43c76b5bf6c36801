#pragma once
// The platform services' developer scenes (--scene NAME): the store and the ads by mouse.
// Run by the layer's registration function.
namespace services {

void RegisterDevScenes();

}  // namespace services
