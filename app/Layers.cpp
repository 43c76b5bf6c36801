#include "app/Layers.h"

#include <array>

#include "core/RegisterCore.h"
#include "data/RegisterData.h"
#include "engine/RegisterEngine.h"
#include "framework/startup/RegisterFramework.h"
#include "goose/RegisterGoose.h"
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
    Layer{"goose", goose::RegisterGoose},
};
}  // namespace

std::span<const Layer> Layers() { return kLayers; }

void RegisterLayers() {
    for (const Layer& layer : kLayers) layer.Register();
}

}  // namespace app
