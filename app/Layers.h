#pragma once
// The one list of the game's layers, bottom up, each with its registration function (its
// component types, widget binders, start-up steps, developer scenes and the hooks it fills). The
// executable, the benchmarks and the tests (each suite through tests/support/SuiteLayers.h, taking
// the layers it links) all register through it, so none can fall behind when a layer is added.
// See docs/seams.md.
#include <span>

namespace app {

struct Layer {
    const char* name;  // the layer's folder
    void (*Register)();
};

// Every layer, bottom up.
std::span<const Layer> Layers();

// Runs every layer's registration for the current engine, bottom up. Call it once per engine,
// after making the engine and before its first frame.
void RegisterLayers();

}  // namespace app
