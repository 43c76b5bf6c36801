#pragma once
// The engine's registration, run once per engine before the first frame (through the list of
// layers in app/Layers.cpp): the UI kit's components, and the animation, particle, physics and
// audio components with the audio clip loader. Safe to call more than once.
namespace engine {

void RegisterEngine();

}  // namespace engine
