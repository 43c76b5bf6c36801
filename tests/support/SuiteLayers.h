#pragma once
// Registers the game's layers for a suite's engine as the game does, from the one list of layers
// (app::Layers()), bottom up, taking those the suite's program links: tests/CMakeLists.txt names
// them in QUINDLE_SUITE_LAYERS from the suite's link line ("engine,framework,...,goose" for the
// goose suite). Call it after the engine is made, once per engine.
#include <string_view>

namespace testing_support {

// `linked`: the layers' folder names, comma-separated; a name with no entry in the list (the
// host stand-in, which registers nothing) is passed over.
void RegisterLayers(std::string_view linked);

#ifdef QUINDLE_SUITE_LAYERS
// The layers this suite links.
inline void RegisterSuiteLayers() { RegisterLayers(QUINDLE_SUITE_LAYERS); }
#endif

}  // namespace testing_support
