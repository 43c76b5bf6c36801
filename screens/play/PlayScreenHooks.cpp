#include "screens/play/PlayScreenHooks.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"

namespace screens {

PlayScreenHooks& PlayScreenHooks::Get() { return engine::Engine::Local<PlayScreenHooks>(); }

}  // namespace screens
