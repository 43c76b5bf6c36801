/*
 * Keeps the layers in one constant table, from engine up to lobby; RegisterLayers runs through it
 * and Layers hands out a view of it, so both follow the same order.
 */
#include "app/Layers.h"

#include <array>

#include "core/RegisterCore.h"
#include "data/RegisterData.h"
#include "engine/RegisterEngine.h"
#include "framework/startup/RegisterFramework.h"
#include "goose/RegisterGoose.h"
#include "lobby/RegisterLobby.h"
#include "modes/RegisterModes.h"
#include "services/RegisterServices.h"
#include "screens/RegisterScreens.h"

namespace app {
namespace {
// A new layer adds its line here, after the layers it builds on.
constexpr std::array kLayers{
    Layer{"engine", engine::RegisterEngine},
    Layer{"framework", framework::RegisterFramework},
    Layer{"data", data::RegisterData},
    Layer{"core", core::RegisterCore},
    Layer{"services", services::RegisterServices},
    Layer{"screens", screens::RegisterScreens},
    Layer{"modes", modes::RegisterModes},
    Layer{"goose", goose::RegisterGoose},
    Layer{"lobby", lobby::RegisterLobby},
};
}  // namespace

// The view stays valid for the whole program, as the table has static storage.
std::span<const Layer> Layers() { return kLayers; }

void RegisterLayers() {
    for (const Layer& layer : kLayers) layer.Register();
}

}  // namespace app
